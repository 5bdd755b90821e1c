#pragma once

#include <string>
#include <string_view>

namespace mervatil::testing {

// A time of day written "HH:MM:SS" (24 hours) as the program writes it under the current locale
// (FormatLongTime): the same text in the C locale, "10:00:00 AM" under en_US. Any other text is
// given back unchanged, so that tables can hold texts that are no time.
std::string TimeText(std::string_view hhmmss);

}  // namespace mervatil::testing
