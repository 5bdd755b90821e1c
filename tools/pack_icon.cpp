// Packs PNG images into a Windows icon file, for the program's resource on Windows:
//
//   pack-icon OUTPUT.ico IMAGE.png...

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "icon_file.h"
#include "platform/file_io.h"
#include "platform/whole_file_write.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: pack-icon OUTPUT.ico IMAGE.png...\n");
    return 2;
  }
  try {
    std::vector<std::string> pngs;
    for (int i = 2; i < argc; ++i) pngs.push_back(mervatil::ReadFileBytes(argv[i]));
    mervatil::WriteWholeFile(argv[1], mervatil::tools::IconFileOfPngs(pngs));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pack-icon: %s\n", error.what());
    return 1;
  }
  return 0;
}
