// The decoder against the literal decoding steps, whole and through the streaming paths with
// small limits chosen by the input.
#include <cstdint>
#include <string>

#include "decoding/message_decoder.h"
#include "fuzz_input.h"
#include "literal_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The literal steps take time quadratic in the worst case; a few KB is plenty.
  if (size > 4096) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string expected = mervatil::testing::DecodeLiterally(bytes);
  mervatil::fuzz::Check(mervatil::DecodeMessageBytes(bytes) == expected,
                        "decoder differs from the literal steps");

  const mervatil::DecoderLimits limits{1 + size % 97, 16 + size % 61};
  std::string pieces;
  mervatil::DecodeMessageBytes(
      bytes, [&pieces](std::string_view piece) { pieces += piece; }, limits);
  mervatil::fuzz::Check(pieces == expected, "streaming decoder differs from the literal steps");
  return 0;
}
