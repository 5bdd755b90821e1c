/*
 * On POSIX a path text is the path's own bytes, so conversion and fopen pass the bytes through.
 */
#include "platform/system_path.h"

namespace mervatil {

std::filesystem::path PathFromText(std::string_view text) {
  return std::filesystem::path(std::string(text));
}

std::string PathText(const std::filesystem::path& path) {
  return path.native();
}

std::FILE* OpenStdioFile(const std::filesystem::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

}  // namespace mervatil
