#include "export/message_export.h"

#include <string_view>

#include "decoding/replace_all.h"
#include "export/html_export.h"
#include "export/rtf_export.h"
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

std::string Quoted(std::string_view text) {
  return '"' + ReplaceAll(text, "\"", "\"\"") + '"';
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
  const MessageItem& item_;
  bool utf8_;
};

void AddTextMessage(std::string& out, const ItemTexts& item) {
  AddLine(out, std::string(item.Received() ? "Message from: " : "Message to: ") + item.Caption());
  AddLine(out, item.SubItem(kDateSubItem) + " / " + item.SubItem(kTimeSubItem));
  AddLine(out, item.SubItem(kTextSubItem));
  AddLine(out, "");
}

void AddCsvMessage(std::string& out, const ItemTexts& item) {
  const std::string caption = Quoted(item.Caption());
  const std::string none = Quoted("");
  AddLine(out, (item.Received() ? none : caption) + ';' + (item.Received() ? caption : none) + ';' +
                   '"' + item.SubItem(kDateSubItem) + "\";\"" + item.SubItem(kTimeSubItem) + "\";" +
                   Quoted(item.SubItem(kTextSubItem)));
}

}  // namespace

void WriteTextDocument(const MessageList& list, ExportFormat format, ExportEncoding encoding,
                       const std::function<void(std::string_view)>& write) {
  constexpr std::size_t kPiece = 64 * 1024;
  std::string out;
  if (format == ExportFormat::Csv) AddLine(out, kCsvHeader);
  const std::size_t count = list.Count();
  for (std::size_t i = 0; i < count; ++i) {
    const ItemTexts item(list.ItemAt(i), encoding);
    if (format == ExportFormat::Csv) {
      AddCsvMessage(out, item);
    } else {
      AddTextMessage(out, item);
    }
    if (out.size() >= kPiece) {
      write(out);
      out.clear();
    }
  }
  if (!out.empty()) write(out);
}

std::string ExportDocument(const MessageList& list, ExportFormat format,
                           const ExportHeading& heading) {
  if (format == ExportFormat::Html) return HtmlDocument(list, heading);
  if (format == ExportFormat::Rtf) return RtfDocument(list, heading);
  std::string out;
  WriteTextDocument(list, format, ExportEncoding::Windows1252,
                    [&out](std::string_view piece) { out += piece; });
  return out;
}

void ExportMessagesToFile(const MessageList& list, ExportFormat format,
                          const std::filesystem::path& path, ExportFileMode mode,
                          const ExportHeading& heading) {
  WriteExportFile(path, ExportDocument(list, format, heading), mode);
}

}  // namespace mervatil
