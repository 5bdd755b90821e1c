/*
 * Tests ContactList, which keeps its lines sorted without regard to case, along with LookupName
 * and ContactTextForCaption, which are built on it. The LookupName cases come from a table, and
 * each is named by its name field, which gtest needs to be unique and made of letters, digits and
 * underscores.
 */
#include "contacts/contact_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mervatil {
namespace {

using Lines = std::vector<std::string>;

// Each Add returns the index where its line landed, placed after any lines equal to it ignoring
// case. "ANNA" goes in at 3, after "", "Anna" and "anna", while "Zoe" lands at 4 behind "bernd".
TEST(ContactList, KeepsLinesSortedWithoutRegardToCaseEqualOnesInInsertionOrder) {
  ContactList contacts;
  std::vector<std::size_t> places;
  for (const char* line : {"bernd", "Anna", "anna", "", "Zoe", "ANNA", "anna"})
    places.push_back(contacts.Add(line));

  EXPECT_EQ(contacts.Lines(), (Lines{"", "Anna", "anna", "ANNA", "anna", "bernd", "Zoe"}));
  EXPECT_EQ(places, (std::vector<std::size_t>{0, 0, 1, 0, 4, 3, 4}));
}

TEST(ContactList, RemoveAtTakesOutThatLineOnly) {
  ContactList contacts;
  for (const char* line : {"1=A", "2=B", "3=C"}) contacts.Add(line);
  contacts.RemoveAt(1);
  EXPECT_EQ(contacts.Lines(), (Lines{"1=A", "3=C"}));
  // After the removal only indices 0 and 1 exist, so 2 is out of range.
  EXPECT_THROW(contacts.RemoveAt(2), std::out_of_range);
}

struct Lookup {
  const char* name;
  Lines lines;
  std::string number;
  std::string expected;
};

// The text before the first "=" of a line must equal the whole number, ignoring case, with blanks
// and plus signs counting. The first matching line in sorted order decides, and the number itself
// comes back when nothing matches or that line's name is empty.
const Lookup kLookups[] = {
    {"NameIsEverythingAfterFirstEquals", {"123=Anna=Berlin"}, "123", "Anna=Berlin"},
    {"RunOfEqualsKeptInName", {"123==Anna"}, "123", "=Anna"},
    {"LeadingEqualsMeansEmptyNumber", {"=123=Anna"}, "123", "123"},
    {"LineWithoutEqualsIsSkipped", {"123", "123=Anna"}, "123", "Anna"},
    {"EmptyNameGivesNumber", {"123="}, "123", "123"},
    {"FirstMatchDecidesEvenWhenItsNameIsEmpty", {"123=", "123=Anna"}, "123", "123"},
    {"FirstInSortedOrderWins", {"123=Zoe", "123=Anna"}, "123", "Anna"},
    {"AsciiCaseIgnored", {"ANNA@example.org=Anna"}, "anna@example.org", "Anna"},
    {"AccentedCaseIgnored", {"\xC4rger=Name"}, "\xE4rger", "Name"},  // Ä / ä
    {"WholeNumberMustMatch", {"1234=Anna", "12=Bob"}, "123", "123"},
    {"BlanksCount", {"+49 170=Bob"}, "+49170", "+49170"},
    {"PlusCounts", {"+49170=Bob"}, "49170", "49170"},
    {"NameKeepsItsBlanks", {" 123 = Anna "}, " 123 ", " Anna "},
    {"NoLines", {}, "123", "123"},
};

class LookupNameTest : public ::testing::TestWithParam<Lookup> {};

TEST_P(LookupNameTest, GivesNameOrNumber) {
  const Lookup& c = GetParam();
  ContactList contacts;
  for (const std::string& line : c.lines) contacts.Add(line);
  EXPECT_EQ(LookupName(contacts, c.number), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupNameTest, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mervatil

namespace mervatil {
namespace {

// Captions made of digits, with or without a leading plus, give "caption="; the empty caption, a
// name, an address and one with a leading blank give nullopt.
TEST(ContactTextForCaption, OffersNumbersOnly) {
  EXPECT_EQ(ContactTextForCaption("+49123"), "+49123=");
  EXPECT_EQ(ContactTextForCaption("0171"), "0171=");
  for (const char* caption : {"", "Anna", "anna@example.org", " 0171"})
    EXPECT_EQ(ContactTextForCaption(caption), std::nullopt) << caption;
}

}  // namespace
}  // namespace mervatil
