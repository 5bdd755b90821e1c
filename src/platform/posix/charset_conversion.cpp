/*
 * Converts bytes of a named character set to UTF-8 through iconv, putting U+FFFD in place of each
 * byte that cannot be converted. Each call gets its own Converter owning one iconv handle, and an
 * unknown set name yields nothing.
 */
#include "platform/charset_conversion.h"

#include <iconv.h>

#include <cerrno>

namespace mervatil {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
const std::size_t kFailed = static_cast<std::size_t>(-1);

class Converter {
 public:
  explicit Converter(const std::string& charset) : handle_(iconv_open("UTF-8", charset.c_str())) {}
  ~Converter() {
    if (Known()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Known() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  std::string Convert(std::string_view bytes) {
    std::string out;
    char buffer[1024];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
      char* next = buffer;
      std::size_t room = sizeof buffer;
      // Each pass fills up to 1024 bytes of output; E2BIG only means that buffer is full, so the
      // loop runs again with an empty one.
      const bool failed = iconv(handle_, &in, &inLeft, &next, &room) == kFailed;
      const int error = failed ? errno : 0;
      out.append(buffer, static_cast<std::size_t>(next - buffer));
      if (error == EILSEQ || error == EINVAL) {
        // A byte the set does not hold, or a sequence cut off at the end.
        out += kReplacement;
        // Only the first byte is skipped and the rest are tried again, so one bad sequence may
        // give several replacements.
        ++in;
        --inLeft;
      } else if (failed && error != E2BIG) {
        // Any other failure stops the conversion, and what was converted so far is returned.
        break;
      }
    }
    // What a stateful set (ISO-2022-JP) still holds.
    for (;;) {
      char* next = buffer;
      std::size_t room = sizeof buffer;
      // Null input asks iconv to emit whatever returns the output to its initial shift state.
      const bool failed = iconv(handle_, nullptr, nullptr, &next, &room) == kFailed;
      out.append(buffer, static_cast<std::size_t>(next - buffer));
      if (!failed || errno != E2BIG) break;
    }
    return out;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::optional<std::string> ConvertToUtf8(std::string_view bytes, std::string_view charset) {
  Converter converter{std::string(charset)};
  if (!converter.Known()) return std::nullopt;
  return converter.Convert(bytes);
}

}  // namespace mervatil
