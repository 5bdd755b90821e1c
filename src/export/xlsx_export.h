#pragma once

#include <string>

#include "export/export_formats.h"

namespace mervatil {

// Whether this build writes XLSX files (the library for them was found when it was built).
extern const bool kXlsxInThisBuild;

// The list as an Excel workbook (the XLSX file's bytes): one sheet with a bold, frozen header
// row and an autofilter, then one row per message in list order. To, From and Message are text
// cells, never formulas; Date, Time and "Date and time" are date and time cells (dd.mm.yyyy,
// hh:mm:ss), or the texts when they do not read back. Texts are UTF-8 with line feeds for line
// breaks. A message text longer than a cell holds
// continues in the cells to its right; a longer name is cut, its end marked with "…". Throws
// IoError or std::runtime_error when the file cannot be made.
std::string XlsxDocument(const MessageList& list, const ExportContext& context);

}  // namespace mervatil
