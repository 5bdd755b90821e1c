#pragma once

#include <string>

#include "export/export_formats.h"

namespace mervatil {

// One JSON object per line and message, in list order, UTF-8: direction, name, date, time,
// datetime (ISO 8601, null when the texts do not read back), text, file.
std::string JsonLinesDocument(const MessageList& list, const ExportContext& context);

}  // namespace mervatil
