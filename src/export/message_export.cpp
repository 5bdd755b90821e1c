/*
 * Makes the Text and CSV exports and sends every other format to the writer in its table row.
 * WriteTextDocument builds the layout message by message and hands it to a callback in pieces.
 * ItemTexts picks, per item, between raw Windows-1252 texts and their UTF-8 conversion, so one
 * layout serves both encodings. TextDocument and CsvDocument gather the pieces into one
 * Windows-1252 string. ExportMessagesToFile builds the whole document before the file write.
 */
#include "export/message_export.h"

#include <string_view>

#include "decoding/replace_all.h"
#include "export/sub_item_text.h"
#include "platform/codepage.h"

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
  // Example: "=SUM(A1)", "-5" and "@x" match; an empty text never does.
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string Quoted(std::string_view text, bool guard) {
  std::string out = "\"";
  // The apostrophe goes inside the opening quote, ahead of the text, e.g. =1 becomes "'=1".
  if (guard && LooksLikeFormula(text)) out += '\'';
  // Standard CSV quoting doubles inner quotes, so say "hi" becomes "say ""hi""".
  out += ReplaceAll(text, "\"", "\"\"");
  out += '"';
  return out;
}

// An item's texts as the document's encoding holds them.
class ItemTexts {
 public:
  ItemTexts(const MessageItem& item, ExportEncoding encoding)
      : item_(item), utf8_(encoding == ExportEncoding::Utf8) {}
  bool Received() const { return IsReceived(item_); }
  std::string Caption() const { return utf8_ ? item_.CaptionUtf8() : item_.Caption(); }
  std::string SubItem(int k) const {
    return utf8_ ? Cp1252ToUtf8(SubItemText(item_, k)) : SubItemText(item_, k);
  }

 private:
  // A reference, so an ItemTexts must not outlive the list item it was made from.
  const MessageItem& item_;
  bool utf8_;
};

void AddTextMessage(std::string& out, const ItemTexts& item) {
  AddLine(out, std::string(item.Received() ? "Message from: " : "Message to: ") + item.Caption());
  AddLine(out, item.SubItem(kDateSubItem) + " / " + item.SubItem(kTimeSubItem));
  AddLine(out, item.SubItem(kTextSubItem));
  AddLine(out, "");
}

void AddCsvMessage(std::string& out, const ItemTexts& item, bool guard) {
  const std::string caption = Quoted(item.Caption(), guard);
  const std::string none = Quoted("", guard);
  // A received message fills From with its caption and leaves To empty; a sent one does the
  // reverse. The empty cell is always "", since the guard ignores empty text.
  AddLine(out, (item.Received() ? none : caption) + ';' + (item.Received() ? caption : none) + ';' +
                   '"' + item.SubItem(kDateSubItem) + "\";\"" + item.SubItem(kTimeSubItem) + "\";" +
                   Quoted(item.SubItem(kTextSubItem), guard));
}

std::string WholeTextDocument(const MessageList& list, ExportFormat format,
                              const ExportContext& context) {
  std::string out;
  // Always Windows-1252; UTF-8 output is only reachable by calling WriteTextDocument directly.
  WriteTextDocument(list, format, ExportEncoding::Windows1252, context,
                    [&out](std::string_view piece) { out += piece; });
  return out;
}

}  // namespace

void WriteTextDocument(const MessageList& list, ExportFormat format, ExportEncoding encoding,
                       const ExportContext& context,
                       const std::function<void(std::string_view)>& write) {
  constexpr std::size_t kPiece = 64 * 1024;
  const bool csv = format == ExportFormat::Csv;
  std::string out;
  // The CSV header opens the first piece; a Text document has no header.
  if (csv) AddLine(out, kCsvHeader);
  const std::size_t count = list.Count();
  for (std::size_t i = 0; i < count; ++i) {
    const ItemTexts item(list.ItemAt(i), encoding);
    if (csv) {
      AddCsvMessage(out, item, context.csvTextGuard);
    } else {
      AddTextMessage(out, item);
    }
    // The check comes after a whole message, so a message never splits across pieces, and a piece
    // can exceed kPiece by up to one message.
    if (out.size() >= kPiece) {
      write(out);
      out.clear();
    }
  }
  // For an empty list a Text document never calls write, while a CSV one still writes its header.
  if (!out.empty()) write(out);
}

std::string TextDocument(const MessageList& list, const ExportContext& context) {
  return WholeTextDocument(list, ExportFormat::Text, context);
}

std::string CsvDocument(const MessageList& list, const ExportContext& context) {
  return WholeTextDocument(list, ExportFormat::Csv, context);
}

std::string ExportDocument(const MessageList& list, ExportFormat format,
                           const ExportContext& context) {
  return RowOf(format).write(list, context);
}

void ExportMessagesToFile(const MessageList& list, ExportFormat format,
                          const std::filesystem::path& path, ExportFileMode mode,
                          const ExportContext& context) {
  // The whole document is built in memory first, then written in the chosen mode.
  WriteExportFile(path, ExportDocument(list, format, context), mode);
}

}  // namespace mervatil
