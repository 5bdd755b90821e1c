#include "export/message_export.h"

#include <cerrno>
#include <memory>
#include <string_view>

#include "decoding/replace_all.h"
#include "platform/errors.h"

namespace mervatil {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCsvHeader = R"("To";"From";"Date";"Time";"Message")";

int LastError() {
  return errno ? errno : EIO;
}

// Flushed line by line, so that what was written before a failure is on disk.
void WriteLine(std::FILE* out, const std::string& fileName, std::string line) {
  line += kLineEnd;
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), out) != line.size())
    throw IoError(LastError(), fileName);
  if (std::fflush(out) != 0) throw IoError(LastError(), fileName);
}

// Items of a list still being filled may lack sub-items; they export as empty texts.
const std::string& SubItemText(const MessageItem& item, int k) {
  static const std::string kEmpty;
  return static_cast<std::size_t>(k) <= item.SubItemCount() ? item.SubItem(k) : kEmpty;
}

bool IsReceived(const MessageItem& item) {
  return item.ImageIndex() == kReceivedImage;
}

std::string Quoted(std::string_view text) {
  return '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

void WriteTextMessage(std::FILE* out, const std::string& fileName, const MessageItem& item) {
  WriteLine(out, fileName,
            std::string(IsReceived(item) ? "Message from: " : "Message to: ") + item.Caption());
  WriteLine(out, fileName,
            SubItemText(item, kDateSubItem) + " / " + SubItemText(item, kTimeSubItem));
  WriteLine(out, fileName, SubItemText(item, kTextSubItem));
  WriteLine(out, fileName, std::string());
}

void WriteCsvMessage(std::FILE* out, const std::string& fileName, const MessageItem& item) {
  const std::string caption = Quoted(item.Caption());
  const std::string none = Quoted("");
  WriteLine(out, fileName,
            (IsReceived(item) ? none : caption) + ';' + (IsReceived(item) ? caption : none) + ';' +
                '"' + SubItemText(item, kDateSubItem) + "\";\"" + SubItemText(item, kTimeSubItem) +
                "\";" + Quoted(SubItemText(item, kTextSubItem)));
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void WriteMessages(const MessageList& list, ExportFormat format, std::FILE* out,
                   const std::string& fileName) {
  if (format == ExportFormat::Csv) WriteLine(out, fileName, std::string(kCsvHeader));
  const std::size_t count = list.Count();
  for (std::size_t i = 0; i < count; ++i) {
    if (format == ExportFormat::Csv) {
      WriteCsvMessage(out, fileName, list.ItemAt(i));
    } else {
      WriteTextMessage(out, fileName, list.ItemAt(i));
    }
  }
}

void ExportMessagesToFile(const MessageList& list, ExportFormat format,
                          const std::filesystem::path& path, ExportFileMode mode) {
  const std::string fileName = path.string();
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(
      std::fopen(fileName.c_str(), mode == ExportFileMode::Append ? "ab" : "wb"));
  if (!file) throw IoError(LastError(), fileName);
  WriteMessages(list, format, file.get(), fileName);
  // Closing can still fail (for instance on a full network drive); that must not pass silently.
  errno = 0;
  if (std::fclose(file.release()) != 0) throw IoError(LastError(), fileName);
}

}  // namespace mervatil
