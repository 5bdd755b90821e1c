/*
 * Writes the message list as an Android SMS backup document. AndroidXmlDocument writes the header
 * and the count, then one line per item through AddMessage. Each value is converted from
 * Windows-1252 to UTF-8 before XmlAttributeValue escapes it, because the escaping works on UTF-8
 * bytes.
 */
#include "export/android_xml_export.h"

#include "export/local_epoch.h"
#include "export/markup_reference.h"
#include "export/sub_item_text.h"

namespace mervatil {
namespace {

// U+FFFD, the replacement character, encoded in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr const char* kUnknownContact = "(Unknown)";

// The attributes the apps write and expect, in their order, with the values they give a plain
// text message: no subject, delivered, read, not locked, the sending time unknown.
void AddMessage(std::string& out, const MessageItem& item) {
  // With no number, the caption serves as the address; the item counts as named only when a number
  // exists and the caption differs from it, so a caption equal to the number gives "(Unknown)".
  const std::string& number = item.Number().empty() ? item.Caption() : item.Number();
  const bool named = !item.Number().empty() && item.Caption() != item.Number();
  std::string date = "0";  // a date that does not read back is unknown
  if (const auto& dateTime = item.DateTimeOfTexts()) {
    if (const auto milliseconds = LocalEpochMilliseconds(*dateTime))
      date = std::to_string(*milliseconds);
  }
  const std::string readableDate =
      SubItemText(item, kDateSubItem) + ' ' + SubItemText(item, kTimeSubItem);
  out += "  <sms protocol=\"0\" address=\"" + XmlAttributeValue(Cp1252ToUtf8(number)) +
         "\" date=\"" + date + "\" type=\"" + (IsReceived(item) ? "1" : "2") +
         "\" subject=\"null\" body=\"" +
         XmlAttributeValue(Cp1252ToUtf8(SubItemText(item, kTextSubItem))) +
         "\" toa=\"null\" sc_toa=\"null\" service_center=\"null\" read=\"1\" status=\"-1\" "
         "locked=\"0\" date_sent=\"0\" readable_date=\"" +
         XmlAttributeValue(Cp1252ToUtf8(readableDate)) + "\" contact_name=\"" +
         (named ? XmlAttributeValue(CaptionUtf8(item)) : kUnknownContact) + "\" />\n";
}

}  // namespace

std::string XmlAttributeValue(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // References for & < > " ' are tried first, so these characters never reach the switch below.
    if (AppendMarkupReference(out, c)) continue;
    switch (c) {
      case '\t':
        out += "&#9;";
        break;
      case '\r':
        // Skipping the LF of a CR LF pair writes one &#10; for the pair, not two.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        [[fallthrough]];
      case '\n':
        out += "&#10;";
        break;
      default:
        if (c < 0x20) {
          out += kReplacement;
        } else if (c == 0xEF && i + 2 < text.size() && text[i + 1] == '\xBF' &&
                   (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
          // U+FFFE and U+FFFF are no characters for XML either.
          out += kReplacement;
          // Skips the two continuation bytes so that the whole three-byte sequence becomes a
          // single replacement character.
          i += 2;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string AndroidXmlDocument(const MessageList& list, const ExportContext&) {
  const std::size_t count = list.Count();
  std::string out;
  // About 400 bytes per message is only a guess at the size, made to avoid reallocations; the
  // string still grows past it if needed.
  out.reserve(128 + count * 400);
  out += "<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n";
  out += "<smses count=\"" + std::to_string(count) + "\">\n";
  for (std::size_t i = 0; i < count; ++i) AddMessage(out, list.ItemAt(i));
  out += "</smses>\n";
  return out;
}

}  // namespace mervatil
