#pragma once

#include <string>
#include <string_view>

#include "export/export_formats.h"

namespace mervatil {

// The list as the XML backup that Android's SMS backup-and-restore apps read, UTF-8:
// <smses count="N"> with one <sms> per message in list order. address is the number the
// message was found under (not the contact's name), date the message's date and time on the
// computer's clock in milliseconds since 1970 (see LocalEpochMilliseconds), type 1 for received
// and 2 for sent, contact_name the name the list shows or "(Unknown)".
std::string AndroidXmlDocument(const MessageList& list, const ExportContext& context);

// UTF-8 text as the value of an XML attribute in double quotes: & < > " ' as references, every
// line end (CR LF, LF or CR) as &#10;, a tab as &#9;, and the characters XML 1.0 does not allow
// (the control characters other than tab and line ends) as U+FFFD.
std::string XmlAttributeValue(std::string_view text);

}  // namespace mervatil
