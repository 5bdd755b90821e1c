#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contacts/phone_book.h"
#include "contacts/vcard_reader.h"

namespace mervatil {

struct ContactFileContents {
  bool cards = false;                 // a vCard file
  std::vector<ContactEntry> entries;  // in the order in which they take precedence
  std::vector<VCardWarning> warnings;
};

// The numbers and names of a file's bytes, after a UTF-8 byte order mark, as UTF-8:
// - a vCard file (see ReadVCards) gives every TEL of a named card, in file order;
// - any other file holds contact lines "<number>=<name>" (UTF-8, or Windows-1252 when the file
//   is no UTF-8), ordered as the window's contact list orders its lines (alphabetically without
//   regard to case, equal lines in file order); a line without "=" gives nothing, and the name is
//   everything after the first "=".
ContactFileContents ReadContactFile(std::string_view bytes);

}  // namespace mervatil
