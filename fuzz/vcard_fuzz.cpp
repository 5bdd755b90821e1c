// The vCard reader on any text, and the phone book made of its cards: no crash, names and numbers
// are UTF-8, and every number finds a name again, however the numbering tables read it.
#include <cstdint>
#include <string_view>

#include "contacts/phone_book.h"
#include "contacts/unicode_case.h"
#include "contacts/vcard_reader.h"
#include "fuzz_input.h"
#include "platform/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)mervatil::LooksLikeVCard(text);
  const mervatil::VCardContents contents = mervatil::ReadVCards(text);
  std::vector<mervatil::ContactEntry> entries;
  for (const mervatil::VCardNumber& entry : contents.numbers) {
    mervatil::fuzz::Check(!entry.number.empty() && !entry.name.empty(), "an empty number or name");
    mervatil::fuzz::Check(mervatil::ReplaceInvalidUtf8(entry.number) == entry.number &&
                              mervatil::ReplaceInvalidUtf8(entry.name) == entry.name,
                          "a number or name that is no UTF-8");
    entries.push_back({entry.number, entry.name, entry.line});
  }
  mervatil::NumberMatching matching;
  matching.ignoreSeparators = true;
  matching.phones.emplace("DE");
  mervatil::PhoneBook book(entries, std::move(matching));
  for (const mervatil::ContactEntry& entry : entries) {
    if (!mervatil::FitsCp1252(entry.number)) continue;
    mervatil::fuzz::Check(book.NameFor(mervatil::Utf8ToCp1252(entry.number)).has_value(),
                          "a card's own number finds no name");
  }
  return 0;
}
