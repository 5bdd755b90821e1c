/*
 * Derives the region of phone numbers written without a country from the locale.
 */
#include "cli/phone_region.h"

#include <cstdlib>

#include "contacts/phone_numbers.h"

namespace mervatil::cli {

std::string TerritoryOfLocale(std::string_view locale) {
  // Codeset and modifier go first: "de_DE.UTF-8@euro" becomes "de_DE", which leaves "DE" after the
  // "_".
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return {};
  return std::string(locale.substr(underscore + 1));
}

std::string PhoneRegionOfLocale() {
  for (const char* variable : {"LC_ALL", "LC_TELEPHONE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string region = TerritoryOfLocale(value);
    // The first non-empty variable decides, even when its territory is unknown.
    return IsKnownPhoneRegion(region) ? region : std::string();
  }
  return {};
}

}  // namespace mervatil::cli
