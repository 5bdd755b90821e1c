#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mervatil {

// Whether this build tells two numbers written in different ways as one phone (with the
// telephone numbering tables of libphonenumber). Without them only exact texts match.
bool CanMatchPhoneNumbers();

// Why numbers cannot be matched ("... is not in this build"); empty when they can.
std::string PhoneMatchingProblem();

// Two capital letters, the form of a region code.
inline bool LooksLikeRegionCode(std::string_view region) {
  return region.size() == 2 && region[0] >= 'A' && region[0] <= 'Z' && region[1] >= 'A' &&
         region[1] <= 'Z';
}

// Whether region is a region code ("DE", ISO 3166) the numbering tables know; in a build without
// them, any two capital letters.
bool IsKnownPhoneRegion(std::string_view region);

// Gives every phone number one text, whatever way it is written.
class PhoneNumberKeys {
 public:
  // region: the country of numbers written without one ("DE"); empty when unknown, so that only
  // numbers written with their country ("+49 ...", "tel:+49-...") have a key.
  explicit PhoneNumberKeys(std::string region) : region_(std::move(region)) {}

  // The number in its international form (E.164, "+491711234567"), the same for every way of
  // writing one phone: blanks, dashes, dots, slashes, brackets, a "(0)" after the country,
  // "00" for "+", "tel:" and its parameters (an extension is left out: messages never carry one).
  // Nothing for a text that is no phone number (an address, a name, letters), for a number that
  // no phone can have, and in a build without the numbering tables.
  std::optional<std::string> KeyOf(std::string_view number) const;

  const std::string& Region() const { return region_; }

 private:
  std::string region_;
};

}  // namespace mervatil
