#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <set>

#include "contacts/phone_numbers.h"

namespace mervatil {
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

bool CanMatchPhoneNumbers() {
  return true;
}

bool IsKnownPhoneRegion(std::string_view region) {
  static const std::set<std::string> regions = [] {
    std::set<std::string> known;
    Numbering().GetSupportedRegions(&known);
    return known;
  }();
  return regions.count(std::string(region)) > 0;
}

std::optional<std::string> PhoneNumberKeys::KeyOf(std::string_view number) const {
  if (!LooksLikePhoneNumber(number)) return std::nullopt;
  PhoneNumber parsed;
  // "ZZ", the unknown region, takes only numbers that carry their country.
  const std::string region = region_.empty() ? "ZZ" : region_;
  if (Numbering().Parse(std::string(number), region, &parsed) != PhoneNumberUtil::NO_PARSING_ERROR)
    return std::nullopt;
  if (!Numbering().IsPossibleNumber(parsed)) return std::nullopt;
  // E.164 leaves an extension out.
  std::string key;
  Numbering().Format(parsed, PhoneNumberUtil::E164, &key);
  return key;
}

}  // namespace mervatil
