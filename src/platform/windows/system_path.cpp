/*
 * Converts between UTF-8 text and Windows paths through UTF-16, and opens stdio files by their
 * wide path.
 */
#include "platform/system_path.h"

#include "platform/windows/wide_text.h"

namespace mervatil {

std::filesystem::path PathFromText(std::string_view text) {
  return std::filesystem::path(WideFromUtf8(text));
}

std::string PathText(const std::filesystem::path& path) {
  return Utf8FromWide(path.native());
}

std::FILE* OpenStdioFile(const std::filesystem::path& path, const char* mode) {
  return ::_wfopen(path.c_str(), WideFromUtf8(mode).c_str());
}

}  // namespace mervatil
