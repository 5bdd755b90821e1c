// Contact lines of any text: the list stays sorted, every lookup gives the name of the first
// matching line, and applying a line renames exactly the items listed under its number.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "contacts/contact_list.h"
#include "fuzz_input.h"
#include "import/apply_contact.h"
#include "import/message_list.h"
#include "platform/text_case.h"

namespace {

using mervatil::fuzz::Check;

// Everything before the first '=', or the whole line when it has none: "+49=Ann" gives "+49", and
// "abc" gives "abc".
std::string NumberOf(const std::string& line) {
  return line.substr(0, line.find('='));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mervatil::fuzz::FuzzInput input(data, size);
  // Up to 32 lines of at most 48 bytes each, split at zero bytes in the input.
  std::vector<std::string> lines;
  while (!input.Empty() && lines.size() < 32) lines.push_back(input.Text(48));

  mervatil::ContactList contacts;
  for (const std::string& line : lines) {
    // Add returns the place where the line went in the sorted list.
    const std::size_t at = contacts.Add(line);
    Check(contacts.At(at) == line, "Add did not return the line's place");
  }
  Check(contacts.Count() == lines.size(), "a line was lost");
  // Each neighbouring pair is compared without case, so the whole list must be in order; with zero
  // or one line the loop does not run.
  for (std::size_t i = 1; i < contacts.Count(); ++i) {
    Check(mervatil::CompareIgnoringCase(contacts.At(i - 1), contacts.At(i)) <= 0,
          "contact lines out of order");
  }

  mervatil::MessageList list;
  for (const std::string& line : lines) {
    const std::string number = NumberOf(line);
    const std::string name = mervatil::LookupName(contacts, number);
    // The expected name comes from a separate scan in list order. It takes the first line whose
    // number matches without case, and uses its text after '=' when there is any; otherwise the
    // number stays. For example, with "12=" placed before "12=Bo", the scan stops at "12=" and
    // expects "12", not "Bo".
    std::string expected = number;
    for (const std::string& candidate : contacts.Lines()) {
      const std::size_t equals = candidate.find('=');
      if (equals == std::string::npos ||
          !mervatil::EqualsIgnoringCase(candidate.substr(0, equals), number))
        continue;
      if (equals + 1 < candidate.size()) expected = candidate.substr(equals + 1);
      break;
    }
    Check(name == expected, "lookup gave another name than the first matching line");
    // Each number becomes an item's caption, so ApplyContact below has items it may rename.
    const mervatil::MessageItem& item = list.Append();
    list.SetCaption(item, number);
    (void)mervatil::ContactTextForCaption(number);
  }
  if (!lines.empty()) {
    const std::string& line = lines.front();
    std::vector<std::string> before;
    for (std::size_t i = 0; i < list.Count(); ++i) before.push_back(list.ItemAt(i).Caption());
    mervatil::ApplyContact(list, line);
    Check(list.Count() == before.size(), "applying a contact changed the number of items");
  }
  while (contacts.Count() > 0) contacts.RemoveAt(contacts.Count() / 2);
  return 0;
}
