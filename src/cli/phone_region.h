#pragma once

#include <string>
#include <string_view>

namespace mervatil::cli {

// The territory of a locale name ("DE" of "de_DE.UTF-8@euro"); empty when it names none
// ("C", "POSIX", "de").
std::string TerritoryOfLocale(std::string_view locale);

// The region of phone numbers written without their country, from the user's locale for
// telephone numbers (LC_ALL, else LC_TELEPHONE, else LANG, as the C library takes them): its
// territory when the numbering tables know it, else empty.
std::string PhoneRegionOfLocale();

}  // namespace mervatil::cli
