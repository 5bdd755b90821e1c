#pragma once

#include <string>

#include "export/export_formats.h"

namespace mervatil {

// The list as one self-contained HTML5 document in UTF-8 (inline style sheet, no script, nothing
// fetched from elsewhere): a heading with the number of messages, the Mail folder and the time
// of the export, then the messages in list order as a conversation, received on the left and
// sent on the right, each with its direction in words, caption, date, time and text.
std::string HtmlDocument(const MessageList& list, const ExportContext& heading);

// text made safe for an HTML text or attribute value: & < > " ' as references, and the
// characters HTML does not allow in a document (control characters other than tab and line
// ends) as U+FFFD, and so each byte that is not part of well-formed UTF-8.
std::string EscapeHtml(std::string_view text);

}  // namespace mervatil
