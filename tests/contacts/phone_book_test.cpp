#include "contacts/phone_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contacts/phone_numbers.h"

namespace mervatil {
namespace {

// Cards of a German address book, written in the ways people write numbers.
std::vector<ContactEntry> Cards() {
  return {{"0171 1234567", "Anna", 3},
          {"+49 (0)30 123456", "Bernd", 7},
          {"+49-40-555 12 12", "Clara", 11},
          {"(089) 98 76 54", "Dieter", 15},
          {"0170 555", "Emil", 19},
          {"anna@example.org", "Anna (mail)", 23},
          {"+39 06 1234 5678", "Giulia", 27},
          {"0800 FLOWERS", "Florist", 31},
          {"00 44 20 7946 0958", "Harriet", 35}};
}

NumberMatching CardMatching(std::string region) {
  NumberMatching matching;
  matching.ignoreSeparators = true;
  matching.phones.emplace(std::move(region));
  return matching;
}

struct LookupCase {
  const char* number;  // as a message lists it (Windows-1252)
  const char* withRegion;
  const char* withoutRegion;
};

// "-" stands for no name. Without a region only the exact texts and numbers written with
// their country meet.
const LookupCase kLookups[] = {
    {"+491711234567", "Anna", "-"},     // international against national
    {"01711234567", "Anna", "Anna"},    // the card's digits: exact once separators go
    {"0171 1234567", "Anna", "Anna"},   // exactly as the card writes it
    {"00491711234567", "Anna", "-"},    // "00" for "+"
    {"030123456", "Bernd", "-"},        // national against "+49 (0)30"
    {"+4930123456", "Bernd", "Bernd"},  // international on both sides
    {"040 5551212", "Clara", "-"},      // spaced and dashed
    {"+49895987654", "-", "-"},         // another number
    {"+4989987654", "Dieter", "-"},     // bracketed area code
    {"0170 555", "Emil", "Emil"},       // blanks kept as the phone stored them
    {"ANNA@example.org", "Anna (mail)", "Anna (mail)"},  // an address: exact, any case
    {"+390612345678", "Giulia", "Giulia"},               // Italian numbers keep their leading zero
    {"+39612345678", "-", "-"},                          // ... and without it are others
    {"080035693770", "-", "-"},                          // letters on a card are no number
    {"+442079460958", "Harriet", "-"},                   // "00 44" on the card
    {"02079460958", "-", "-"},  // a British number written nationally is no German one
};

class PhoneBookLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(PhoneBookLookupTest, FindsTheNameOfTheSamePhone) {
  if (!CanMatchPhoneNumbers()) GTEST_SKIP() << "built without the telephone numbering tables";
  const auto name = [](PhoneBook book, const char* number) {
    const std::optional<std::string> found = book.NameFor(number);
    return found ? *found : std::string("-");
  };
  EXPECT_EQ(name(PhoneBook(Cards(), CardMatching("DE")), GetParam().number), GetParam().withRegion);
  EXPECT_EQ(name(PhoneBook(Cards(), CardMatching("")), GetParam().number),
            GetParam().withoutRegion);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhoneBookLookupTest, ::testing::ValuesIn(kLookups));

// Two cards give two names for one phone: the first card wins, and both are named once.
TEST(PhoneBookTest, TheFirstCardWinsAndTheOtherIsReported) {
  if (!CanMatchPhoneNumbers()) GTEST_SKIP() << "built without the telephone numbering tables";
  PhoneBook book({{"0171 1234567", "Anna", 3},
                  {"+49 171 1234567", "Anna", 9},  // Anna twice is no conflict
                  {"+49 (171) 123-4567", "Otto", 14},
                  {"+491711234567", "Paula", 20}},
                 CardMatching("DE"));
  EXPECT_EQ(book.NameFor("01711234567"), "Anna");
  // An exact text always counts, also against an earlier card for the same phone.
  EXPECT_EQ(book.NameFor("+491711234567"), "Paula");
  ASSERT_EQ(book.Conflicts().size(), 2u);
  EXPECT_EQ(book.Conflicts()[0].kept.name, "Anna");
  EXPECT_EQ(book.Conflicts()[0].dropped.name, "Otto");
  EXPECT_EQ(book.Conflicts()[1].dropped.line, 20u);
}

// A plain contact file matches the exact text (ignoring case), as the window's list does; a
// line with an empty name hides later lines for its number.
TEST(PhoneBookTest, ExactMatchingOnlyComparesWholeTexts) {
  PhoneBook book({{"0171 1234567", "Anna", 1},
                  {"+4930123456", "", 2},
                  {"+4930123456", "Bernd", 3},
                  {"info@Example.org", "Info", 4}},
                 NumberMatching{});
  EXPECT_EQ(book.NameFor("0171 1234567"), "Anna");
  EXPECT_EQ(book.NameFor("01711234567"), std::nullopt);
  EXPECT_EQ(book.NameFor("+491711234567"), std::nullopt);
  EXPECT_EQ(book.NameFor("+4930123456"), std::nullopt);
  EXPECT_EQ(book.NameFor("INFO@example.ORG"), "Info");
  EXPECT_TRUE(book.Conflicts().empty());
}

// Names in any script come back whole; a number is looked up in Windows-1252 as listed.
TEST(PhoneBookTest, NamesKeepEveryCharacter) {
  PhoneBook book({{"0171", "\xC5\x81ukasz \xF0\x9F\x98\x80", 1}, {"J\xC3\xBCrgen@x.de", "J", 2}},
                 NumberMatching{});
  EXPECT_EQ(book.NameFor("0171"), "\xC5\x81ukasz \xF0\x9F\x98\x80");
  EXPECT_EQ(book.NameFor("j\xFCrgen@x.de"), "J");
}

TEST(PhoneNumberKeysTest, RegionsAreCountryCodes) {
  if (!CanMatchPhoneNumbers()) GTEST_SKIP() << "built without the telephone numbering tables";
  EXPECT_TRUE(IsKnownPhoneRegion("DE"));
  EXPECT_TRUE(IsKnownPhoneRegion("PL"));
  EXPECT_FALSE(IsKnownPhoneRegion("de"));
  EXPECT_FALSE(IsKnownPhoneRegion("XX"));
  EXPECT_FALSE(IsKnownPhoneRegion(""));
  EXPECT_EQ(PhoneNumberKeys("PL").KeyOf("22 123 45 67"), "+48221234567");
  EXPECT_EQ(PhoneNumberKeys("").KeyOf("tel:+49-30-1234567;ext=5555"), "+49301234567");
  EXPECT_EQ(PhoneNumberKeys("DE").KeyOf("anna@example.org"), std::nullopt);
  EXPECT_EQ(PhoneNumberKeys("DE").KeyOf(""), std::nullopt);
}

}  // namespace
}  // namespace mervatil
