#include "export/message_export.h"

#include <string_view>

#include "decoding/replace_all.h"
#include "export/sub_item_text.h"

namespace mervatil {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCsvHeader = R"("To";"From";"Date";"Time";"Message")";

void AddLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

// Spreadsheets take a cell that starts with one of these for a formula (or, after a tab or CR,
// strip it until it does).
bool LooksLikeFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string Quoted(std::string_view text, bool guard) {
  std::string out = "\"";
  if (guard && LooksLikeFormula(text)) out += '\'';
  out += ReplaceAll(text, "\"", "\"\"");
  out += '"';
  return out;
}

void AddTextMessage(std::string& out, const MessageItem& item) {
  AddLine(out, std::string(IsReceived(item) ? "Message from: " : "Message to: ") + item.Caption());
  AddLine(out, SubItemText(item, kDateSubItem) + " / " + SubItemText(item, kTimeSubItem));
  AddLine(out, SubItemText(item, kTextSubItem));
  AddLine(out, "");
}

void AddCsvMessage(std::string& out, const MessageItem& item, bool guard) {
  const std::string caption = Quoted(item.Caption(), guard);
  const std::string none = Quoted("", guard);
  AddLine(out, (IsReceived(item) ? none : caption) + ';' + (IsReceived(item) ? caption : none) +
                   ';' + '"' + SubItemText(item, kDateSubItem) + "\";\"" +
                   SubItemText(item, kTimeSubItem) + "\";" +
                   Quoted(SubItemText(item, kTextSubItem), guard));
}

}  // namespace

std::string TextDocument(const MessageList& list, const ExportContext&) {
  std::string out;
  for (std::size_t i = 0; i < list.Count(); ++i) AddTextMessage(out, list.ItemAt(i));
  return out;
}

std::string CsvDocument(const MessageList& list, const ExportContext& context) {
  std::string out;
  AddLine(out, kCsvHeader);
  for (std::size_t i = 0; i < list.Count(); ++i)
    AddCsvMessage(out, list.ItemAt(i), context.csvTextGuard);
  return out;
}

std::string ExportDocument(const MessageList& list, ExportFormat format,
                           const ExportContext& context) {
  return RowOf(format).write(list, context);
}

void ExportMessagesToFile(const MessageList& list, ExportFormat format,
                          const std::filesystem::path& path, ExportFileMode mode,
                          const ExportContext& context) {
  WriteExportFile(path, ExportDocument(list, format, context), mode);
}

}  // namespace mervatil
