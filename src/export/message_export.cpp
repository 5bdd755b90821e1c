#include "export/message_export.h"

#include <string_view>

#include "decoding/replace_all.h"
#include "export/html_export.h"
#include "export/rtf_export.h"
#include "export/sub_item_text.h"

namespace mervatil {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCsvHeader = R"("To";"From";"Date";"Time";"Message")";

void AddLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

std::string Quoted(std::string_view text) {
  return '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

void AddTextMessage(std::string& out, const MessageItem& item) {
  AddLine(out, std::string(IsReceived(item) ? "Message from: " : "Message to: ") + item.Caption());
  AddLine(out, SubItemText(item, kDateSubItem) + " / " + SubItemText(item, kTimeSubItem));
  AddLine(out, SubItemText(item, kTextSubItem));
  AddLine(out, "");
}

void AddCsvMessage(std::string& out, const MessageItem& item) {
  const std::string caption = Quoted(item.Caption());
  const std::string none = Quoted("");
  AddLine(out, (IsReceived(item) ? none : caption) + ';' + (IsReceived(item) ? caption : none) +
                   ';' + '"' + SubItemText(item, kDateSubItem) + "\";\"" +
                   SubItemText(item, kTimeSubItem) + "\";" +
                   Quoted(SubItemText(item, kTextSubItem)));
}

}  // namespace

std::string ExportDocument(const MessageList& list, ExportFormat format,
                           const ExportHeading& heading) {
  if (format == ExportFormat::Html) return HtmlDocument(list, heading);
  if (format == ExportFormat::Rtf) return RtfDocument(list, heading);
  std::string out;
  if (format == ExportFormat::Csv) AddLine(out, kCsvHeader);
  const std::size_t count = list.Count();
  for (std::size_t i = 0; i < count; ++i) {
    if (format == ExportFormat::Csv) {
      AddCsvMessage(out, list.ItemAt(i));
    } else {
      AddTextMessage(out, list.ItemAt(i));
    }
  }
  return out;
}

void ExportMessagesToFile(const MessageList& list, ExportFormat format,
                          const std::filesystem::path& path, ExportFileMode mode,
                          const ExportHeading& heading) {
  WriteExportFile(path, ExportDocument(list, format, heading), mode);
}

}  // namespace mervatil
