/*
 * Builds the HTML export as one string. It starts with a fixed head holding the inline style, adds
 * a summary line, then one list item per message in list order. Every text passes through
 * EscapeHtml, which reads its input as UTF-8. It puts U+FFFD in place of malformed bytes and
 * forbidden controls, and turns the five reserved characters into references. Subitem texts are
 * Windows-1252, so Cp1252Html converts them to UTF-8 before escaping. The summary takes the folder
 * and the export time from ExportContext.
 */
#include "export/html_export.h"

#include <string_view>

#include "export/markup_reference.h"
#include "export/sub_item_text.h"
#include "platform/codepage.h"
#include "platform/date_time_text.h"
#include "platform/utf8.h"

namespace mervatil {
namespace {

// U+FFFD in UTF-8; one is written for each rejected character or stray byte.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Received messages on the left in white, sent ones on the right in green, as phones show a
// conversation; printed, the bubbles become outlines and never break across pages.
constexpr std::string_view kStyle = R"(
:root { color-scheme: light; }
body { margin: 0 auto; max-width: 46rem; padding: 1.5rem 1rem 3rem; background: #eef1f4;
  color: #1d2329; font: 1rem/1.45 system-ui, "Segoe UI", Roboto, "Helvetica Neue", Arial,
  sans-serif; }
h1 { font-size: 1.6rem; margin: 0 0 .3rem; }
.summary { margin: 0 0 1.5rem; color: #525c66; }
.folder { overflow-wrap: anywhere; font-family: ui-monospace, Consolas, monospace;
  font-size: .9em; }
.messages { list-style: none; margin: 0; padding: 0; display: flex; flex-direction: column;
  gap: .8rem; }
.message { max-width: 80%; padding: .55rem .8rem .6rem; border-radius: 1rem;
  box-shadow: 0 1px 2px rgba(0, 0, 0, .15); }
.received { align-self: flex-start; background: #fff; border-bottom-left-radius: .25rem; }
.sent { align-self: flex-end; background: #d3f1c2; border-bottom-right-radius: .25rem; }
.party { margin: 0; font-weight: 600; }
.direction { font-weight: normal; color: #525c66; }
.when { margin: 0 0 .3rem; font-size: .82rem; color: #525c66; }
.text { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; }
@media print {
  body { background: none; max-width: none; padding: 0; font-size: 10.5pt; }
  .messages { display: block; }
  .message { margin: 0 0 .6rem; box-shadow: none; border: 1px solid #777;
    break-inside: avoid; page-break-inside: avoid; }
  .received { margin-right: 20%; background: none; }
  .sent { margin-left: 20%; background: none; border-style: dashed; }
}
)";

// Characters a document must not hold: the C0 controls but tab, line feed and carriage return,
// DEL and the C1 controls.
bool IsForbiddenInHtml(char32_t c) {
  // Example: 0x1B and 0x85 are rejected, while 0x09, 0x0A and 0xA0 pass.
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c <= 0x9F);
}

std::string Cp1252Html(std::string_view bytes) {
  return EscapeHtml(Cp1252ToUtf8(bytes));
}

void AddMessage(std::string& out, const MessageItem& item) {
  const bool received = IsReceived(item);
  out += received ? "<li class=\"message received\">\n" : "<li class=\"message sent\">\n";
  out += "<p class=\"party\"><span class=\"direction\">";
  out += received ? "Received from" : "Sent to";
  // The caption is already UTF-8, so it skips the code-page conversion that the subitem texts
  // need.
  out += "</span> <span class=\"caption\">" + EscapeHtml(item.CaptionUtf8()) + "</span></p>\n";
  out += "<p class=\"when\"><time";
  // The machine-readable datetime attribute appears only when the texts read back as a date-time;
  // otherwise the element holds just the visible date and time.
  if (const auto& dateTime = item.DateTimeOfTexts())
    out += " datetime=\"" + ToIsoText(*dateTime) + "\"";
  out += "><span class=\"date\">" + Cp1252Html(SubItemText(item, kDateSubItem)) +
         "</span> <span class=\"time\">" + Cp1252Html(SubItemText(item, kTimeSubItem)) +
         "</span></time></p>\n";
  out += "<p class=\"text\">" + Cp1252Html(SubItemText(item, kTextSubItem)) + "</p>\n";
  out += "</li>\n";
}

std::string Summary(std::size_t count, const ExportContext& heading) {
  // Example: 1 gives "1 message", while 0 or 2 give "0 messages" or "2 messages".
  std::string text = std::to_string(count) + (count == 1 ? " message" : " messages");
  // With an empty folder the "from" clause is left out, giving "N messages, exported on … at …".
  if (!heading.mailFolder.empty()) {
    text += " from <span class=\"folder\">" + EscapeHtml(ReplaceInvalidUtf8(heading.mailFolder)) +
            "</span>";
  }
  text += ", exported on " + Cp1252Html(FormatShortDate(heading.exportedAt)) + " at " +
          Cp1252Html(FormatLongTime(heading.exportedAt)) + ".";
  return text;
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Front front = DecodeUtf8Front(text.substr(i));
    // A byte that begins no well-formed sequence would make the whole document invalid.
    const std::size_t length = front.length == 0 ? 1 : front.length;
    if (front.length == 0 || IsForbiddenInHtml(front.codePoint)) {
      out += kReplacement;
    } else if (!AppendMarkupReference(out, front.codePoint)) {
      // A character that is neither forbidden nor reserved is copied as its original bytes, not
      // re-encoded.
      out += text.substr(i, length);
    }
    i += length;
  }
  return out;
}

std::string HtmlDocument(const MessageList& list, const ExportContext& heading) {
  const std::size_t count = list.Count();
  std::string out;
  // Only a capacity hint (head plus about 400 bytes per message); the string still grows past it
  // when needed.
  out.reserve(2048 + count * 400);
  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += "<meta name=\"generator\" content=\"Mervatil\">\n";
  out += "<title>SMS messages</title>\n<style>";
  out += kStyle;
  out += "</style>\n</head>\n<body>\n<header>\n<h1>SMS messages</h1>\n<p class=\"summary\">";
  out += Summary(count, heading);
  out += "</p>\n</header>\n<main>\n<ol class=\"messages\">\n";
  // Messages are added by index, so the document follows the list's current order.
  for (std::size_t i = 0; i < count; ++i) AddMessage(out, list.ItemAt(i));
  out += "</ol>\n</main>\n</body>\n</html>\n";
  return out;
}

}  // namespace mervatil
