#include "import/import_run.h"

#include <algorithm>
#include <new>

#include "decoding/message_fields.h"
#include "import/import_log.h"
#include "platform/date_time_text.h"
#include "platform/errors.h"
#include "platform/file_walker.h"
#include "platform/system_path.h"

namespace mervatil {
namespace {

bool IsSkippedName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  // Index files of the message store, and attachments (any name with an extension).
  return name.find("INDEX") != std::string::npos || name.find('.') != std::string::npos;
}

class ImportRun {
 public:
  ImportRun(MessageList& list, const ContactList& contacts,
            const std::optional<std::filesystem::path>& logPath, ImportUi& ui)
      : list_(list), contacts_(contacts), ui_(ui) {
    if (logPath) log_.emplace(*logPath);
  }

  void Walk(const std::string& folderText) {
    list_.Clear();
    ui_.ClearViewerText();
    try {
      WalkFolderTree(folderText, [this](const std::string& path, const FileInfo& info) {
        ImportMessageFile(path, info);
      });
    } catch (...) {
      FinishImport();
      throw;
    }
    FinishImport();
  }

  void CreateLog() const {
    if (log_) log_->Create();
  }

 private:
  void Log(std::string_view prefix, const std::string& path) const {
    if (log_) log_->Append(std::string(prefix) + path);
  }

  void ImportMessageFile(const std::string& path, const FileInfo& info) {
    ui_.EntryReported(path);
    Log("working on: ", path);
    if (info.isFolder || IsSkippedName(FileNameOf(path))) return;
    ui_.ProcessPendingMessages();

    const TMessageRecord record = ExtractMessageFields(PathFromText(path));
    if (record.Phone.empty() || record.Kind == kNotSms) return;

    const MessageItem& item = list_.Append();
    const std::string number = ListedNumber(record.Phone, record.Text);
    list_.SetImageIndex(item, record.Kind == kReceived ? kReceivedImage : kSentImage);
    list_.SetCaption(item, LookupName(contacts_, number));
    list_.AddSubItem(item, FormatShortDate(*record.DateTime));
    list_.AddSubItem(item, FormatLongTime(*record.DateTime));
    list_.AddSubItem(item, record.Text);
    list_.AddSubItem(item, path);

    const std::size_t n = list_.Count() - 1;
    if (n % 10 == 0)
      ui_.SetWaitText(std::string(kLoadingText) + "\r\n" + std::to_string(n) + " SMS");
    ui_.ProcessPendingMessages();
    Log("      done: ", path);
  }

  void FinishImport() {
    ui_.HideWaitBox();
    // Off and on again: one complete sort in the chosen order.
    list_.SetSortType(SortType::None);
    list_.SetSortType(SortType::Text);
    list_.EndUpdate();
    ui_.SetListCaption(std::to_string(list_.Count()) + " SMS");
  }

  MessageList& list_;
  const ContactList& contacts_;
  ImportUi& ui_;
  std::optional<ImportLog> log_;
};

}  // namespace

bool LooksLikeMailFolder(std::string_view folderText) {
  return folderText.find("\\Mail") != std::string_view::npos ||
         folderText.find("/Mail") != std::string_view::npos;
}

std::string ListedNumber(const std::string& phone, const std::string& text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return phone;
  const std::size_t end = text.find(' ', begin);
  const std::string word = text.substr(begin, end == std::string::npos ? end : end - begin);
  return word.find('@') != std::string::npos ? word : phone;
}

bool RunImport(MessageList& list, const ContactList& contacts, const std::string& folderText,
               const std::optional<std::filesystem::path>& logPath, ImportUi& ui) {
  if (!LooksLikeMailFolder(folderText)) {
    ui.ShowMessage(folderText + kWrongFolderText);
    return false;
  }
  ui.ShowWaitBox(kLoadingText);
  list.BeginUpdate();
  ImportRun run(list, contacts, logPath, ui);
  try {
    run.CreateLog();
  } catch (...) {
    // Nothing was walked yet: leave the window as it was before.
    list.EndUpdate();
    ui.HideWaitBox();
    throw;
  }
  run.Walk(folderText);
  return true;
}

}  // namespace mervatil
