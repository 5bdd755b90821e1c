/*
 * Builds an RTF document in Windows-1252. It opens with a fixed header of font and colour tables,
 * then a title, a summary in grey and a blank paragraph, then four paragraphs per message.
 * EscapeRtf writes RTF's special characters as escapes, line ends as \line and tabs as \tab. Every
 * other byte outside printable ASCII becomes a \'hh hex escape, so the finished document is plain
 * ASCII.
 */
#include "export/rtf_export.h"

#include "export/sub_item_text.h"
#include "platform/codepage.h"
#include "platform/date_time_text.h"

namespace mervatil {
namespace {

// Colours 1 to 3: received captions in green, sent ones in blue, dates in grey.
constexpr std::string_view kDocumentStart =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl;\\red0\\green110\\blue50;\\red0\\green75\\blue150;\\red95\\green100\\blue110;}"
    "\r\n"
    "{\\info{\\title SMS messages}}\r\n";
constexpr std::string_view kParagraph = "\\pard\\plain\\f0\\fs20 ";

void AddHexByte(std::string& out, unsigned char byte) {
  // Example: byte 0xE9 becomes \'e9, high nibble first.
  constexpr char kDigits[] = "0123456789abcdef";
  out += "\\'";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

void AddMessage(std::string& out, const MessageItem& item) {
  const bool received = IsReceived(item);
  out += kParagraph;
  // \keepn ties the caption and date paragraphs to the next one, so a page break cannot separate a
  // message's heading from its text.
  out += received ? "\\keepn{\\b\\cf1 Message from: " : "\\keepn{\\b\\cf2 Message to: ";
  out += EscapeRtf(item.Caption()) + "}\\par\r\n";
  out += kParagraph;
  out += "\\keepn{\\cf3 " + EscapeRtf(SubItemText(item, kDateSubItem)) + " / " +
         EscapeRtf(SubItemText(item, kTimeSubItem)) + "}\\par\r\n";
  out += kParagraph;
  out += EscapeRtf(SubItemText(item, kTextSubItem)) + "\\par\r\n";
  // An empty paragraph separates one message from the next.
  out += kParagraph;
  out += "\\par\r\n";
}

std::string Summary(std::size_t count, const ExportContext& heading) {
  std::string text = std::to_string(count) + (count == 1 ? " message" : " messages");
  // The folder is the system's UTF-8; a character the code page lacks shows as "?".
  if (!heading.mailFolder.empty()) text += " from " + Utf8ToCp1252(heading.mailFolder);
  text += ", exported on " + FormatShortDate(heading.exportedAt) + " at " +
          FormatLongTime(heading.exportedAt) + ".";
  // The summary is escaped as a whole after assembly; the folder was converted to the code page
  // first.
  return EscapeRtf(text);
}

}  // namespace

std::string EscapeRtf(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // Backslash and braces are RTF syntax, so each one gets a backslash in front.
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\r' || c == '\n') {
      // CR LF counts as one line end: "a\r\nb" gives "a\line b", while a lone CR or LF gives one
      // \line each.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      out += "\\line ";
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c < 0x20 || c > 0x7E) {
      AddHexByte(out, c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string RtfDocument(const MessageList& list, const ExportContext& heading) {
  const std::size_t count = list.Count();
  std::string out(kDocumentStart);
  out.reserve(1024 + count * 300);
  out += kParagraph;
  out += "{\\b\\fs32 SMS messages}\\par\r\n";
  out += kParagraph;
  out += "{\\cf3 " + Summary(count, heading) + "}\\par\r\n";
  out += kParagraph;
  out += "\\par\r\n";
  for (std::size_t i = 0; i < count; ++i) AddMessage(out, list.ItemAt(i));
  // Closes the group opened by "{\rtf1" at the start of kDocumentStart.
  out += "}\r\n";
  return out;
}

}  // namespace mervatil
