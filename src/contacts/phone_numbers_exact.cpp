#include "contacts/phone_numbers.h"

namespace mervatil {

bool CanMatchPhoneNumbers() {
  return false;
}

bool IsKnownPhoneRegion(std::string_view region) {
  return region.size() == 2 && region[0] >= 'A' && region[0] <= 'Z' && region[1] >= 'A' &&
         region[1] <= 'Z';
}

std::optional<std::string> PhoneNumberKeys::KeyOf(std::string_view) const {
  return std::nullopt;
}

}  // namespace mervatil
