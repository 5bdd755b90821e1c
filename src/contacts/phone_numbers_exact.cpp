/*
 * In a build without the numbering tables, no two texts count as one phone, and any two capital
 * letters pass as a region.
 */
#include "contacts/phone_numbers.h"

namespace mervatil {

bool CanMatchPhoneNumbers() {
  return false;
}

std::string PhoneMatchingProblem() {
  return "matching numbers by region is not in this build";
}

bool IsKnownPhoneRegion(std::string_view region) {
  return LooksLikeRegionCode(region);
}

std::optional<std::string> PhoneNumberKeys::KeyOf(std::string_view) const {
  return std::nullopt;
}

}  // namespace mervatil
