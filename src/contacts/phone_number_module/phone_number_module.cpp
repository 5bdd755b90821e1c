#include "contacts/phone_number_module/phone_number_module.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil& Numbering() {
  return *PhoneNumberUtil::GetInstance();
}

// Digits, "+" and the marks people write numbers with; a tel: URI may add parameters. Letters
// (an address, a word spelt on the keypad) make a text no phone number here.
bool LooksLikePhoneNumber(std::string_view text) {
  if (text.size() >= 4 && (text.substr(0, 4) == "tel:" || text.substr(0, 4) == "TEL:")) {
    text.remove_prefix(4);
    text = text.substr(0, text.find(';'));
  }
  bool digit = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (std::string_view(" \t+-./()").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digit;
}

}  // namespace

extern "C" int mervatil_phone_region_known(const char* region) {
  static const std::set<std::string> regions = [] {
    std::set<std::string> known;
    Numbering().GetSupportedRegions(&known);
    return known;
  }();
  return regions.count(region) > 0 ? 1 : 0;
}

extern "C" std::size_t mervatil_phone_number_key(const char* region, const char* number, char* key,
                                                 std::size_t size) {
  if (!LooksLikePhoneNumber(number)) return 0;
  PhoneNumber parsed;
  // "ZZ", the unknown region, takes only numbers that carry their country.
  const std::string from = *region ? region : "ZZ";
  if (Numbering().Parse(number, from, &parsed) != PhoneNumberUtil::NO_PARSING_ERROR) return 0;
  if (!Numbering().IsPossibleNumber(parsed)) return 0;
  // E.164 leaves an extension out.
  std::string international;
  Numbering().Format(parsed, PhoneNumberUtil::E164, &international);
  if (international.size() + 1 > size) return 0;
  std::memcpy(key, international.c_str(), international.size() + 1);
  return international.size();
}
