#pragma once

#include <string>
#include <string_view>

#include "export/export_formats.h"

namespace mervatil {

// The list as one RTF document in code page 1252, plain 7-bit text as RTF requires: a heading
// with the number of messages, the Mail folder and the time of the export, then per message a
// bold "Message from: " or "Message to: " line with the caption, the date and time line, the
// text (line breaks as \line) and an empty paragraph.
std::string RtfDocument(const MessageList& list, const ExportContext& heading);

// Windows-1252 text as RTF text: \ { } escaped, bytes above 127 (and control bytes) as \'xx,
// tabs as \tab and every line end (CR LF, LF or CR) as \line.
std::string EscapeRtf(std::string_view bytes);

}  // namespace mervatil
