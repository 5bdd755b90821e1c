#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contacts/vcard_reader.h"

namespace mervatil {

struct ContactFileContents {
  std::vector<std::string> lines;  // contact lines, Windows-1252
  std::vector<VCardWarning> warnings;
};

// The contact lines of a file's bytes, after a UTF-8 byte order mark:
// - a vCard file (see ReadVCards) gives "<number>=<name>" for every TEL of a named card;
// - any other file gives its lines, each one contact line as it stands, empty lines included;
//   the lines are UTF-8, or Windows-1252 when the file is no UTF-8.
// A character the code page lacks becomes "?".
ContactFileContents ReadContactFile(std::string_view bytes);

}  // namespace mervatil
