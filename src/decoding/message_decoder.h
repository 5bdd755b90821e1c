#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace mervatil {

// Receives the decoded text piece by piece, in order.
using DecodedTextSink = std::function<void(std::string_view)>;

// How much the decoder works on at once. Tests make them small to reach the streaming paths with
// small inputs.
struct DecoderLimits {
  std::size_t wholeWindow =
      64 * 1024;                  // bytes of a window decoded in one piece; longer ones stream
  std::size_t chunk = 64 * 1024;  // bytes per streaming step, and the output's piece size
};

// The decoded text of a message file's bytes: the cell text after the marker substitutions, the
// restoration of the bytes 128 to 255, the removal of blanks and the return of the blank cells.
// Its working memory does not grow with the input beyond the windows it decodes literally, which
// are bounded by limits.
void DecodeMessageBytes(std::string_view bytes, const DecodedTextSink& sink,
                        const DecoderLimits& limits = {});
std::string DecodeMessageBytes(std::string_view bytes);

// DecodeMessageBytes of the file's content. Throws IoError when the file cannot be opened or read.
void DecodeMessageFile(const std::filesystem::path& path, const DecodedTextSink& sink);
std::string DecodeMessageFile(const std::filesystem::path& path);

}  // namespace mervatil
