#include "contacts/charset_conversion.h"

namespace mervatil {

// A build without the system's conversion tables knows only the sets the vCard reader reads
// itself.
std::optional<std::string> ConvertToUtf8(std::string_view, std::string_view) {
  return std::nullopt;
}

}  // namespace mervatil
