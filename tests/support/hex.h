#pragma once

#include <string>
#include <string_view>

namespace mervatil::testing {

// "00 4B e4" -> the three bytes. Anything but hex digits separates bytes.
std::string Hex(std::string_view text);

// The bytes of a text as spaced hex, for readable failure messages.
std::string ToHex(std::string_view bytes);

}  // namespace mervatil::testing
