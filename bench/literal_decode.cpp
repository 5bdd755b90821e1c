// The literal decoding steps as a program of their own: reads a file, writes its decoded text to
// standard output. decode_process_bench runs it beside mervatil-cli decode.
#include <cstdio>

#include "literal_decoder.h"
#include "platform/file_io.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: literal-decode FILE\n");
    return 2;
  }
  const std::string text = mervatil::testing::DecodeLiterally(mervatil::ReadFileBytes(argv[1]));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
