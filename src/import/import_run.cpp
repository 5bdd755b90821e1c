#include "import/import_run.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>

#include "decoding/message_fields.h"
#include "import/import_log.h"
#include "import/repeated_messages.h"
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

  // Leaves out every message an earlier folder of the run held already.
  void DropRepeats() { repeats_.emplace(); }
  std::size_t Repeats() const { return repeatCount_; }

  void Walk(const std::vector<std::string>& folderTexts) {
    list_.Clear();
    ui_.ClearViewerText();
    try {
      for (const std::string& folderText : folderTexts) {
        firstOfFolder_ = list_.Count();
        WalkFolderTree(folderText, [this](const std::string& path, const FileInfo& info) {
          ImportMessageFile(path, info);
        });
      }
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

  // The record of a message file, or nothing when it could not be read and the run goes on.
  std::optional<TMessageRecord> ReadRecord(const std::string& path, const FileInfo& info) {
    try {
      // Decided before reading: a huge file costs neither its memory nor its reading time.
      if (info.size > kMaxMessageFileBytes) throw MessageFileTooLargeError(path);
      return ExtractMessageFields(PathFromText(path));
    } catch (const IoError& error) {
      if (!ui_.GoOnAfterFailure(error)) throw;
    } catch (const ConversionError& error) {
      if (!ui_.GoOnAfterFailure(error)) throw;
    }
    return std::nullopt;
  }

  void ImportMessageFile(const std::string& path, const FileInfo& info) {
    ui_.EntryReported(path);
    Log("working on: ", path);
    if (info.isFolder || IsSkippedName(FileNameOf(path))) return;
    ui_.ProcessPendingMessages();

    const std::optional<TMessageRecord> record = ReadRecord(path, info);
    if (!record || record->Phone.empty() || record->Kind == kNotSms) return;

    const int image = record->Kind == kReceived ? kReceivedImage : kSentImage;
    const std::string number = ListedNumber(record->Phone, record->Text);
    std::string date = FormatShortDate(*record->DateTime);
    std::string time = FormatLongTime(*record->DateTime);
    if (repeats_) {
      const MessageItem* first = repeats_->Find({image, number, date, time, record->Text});
      if (first && list_.PositionOf(*first) < firstOfFolder_) {
        ++repeatCount_;
        return;
      }
    }

    const MessageItem& item = list_.Append();
    list_.SetImageIndex(item, image);
    list_.SetCaption(item, repeats_ ? number : LookupName(contacts_, number));
    list_.SetNumber(item, number);
    list_.AddSubItem(item, std::move(date));
    list_.AddSubItem(item, std::move(time));
    list_.AddSubItem(item, record->Text);
    list_.AddSubItem(item, path);
    if (repeats_) repeats_->Note(item);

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
  std::optional<RepeatedMessages> repeats_;
  std::size_t repeatCount_ = 0;
  std::size_t firstOfFolder_ = 0;
};

// Shows the wait box, begins the bulk update and creates the log; an error there leaves the
// window as it was before, as nothing was walked yet.
void BeginRun(MessageList& list, ImportRun& run, ImportUi& ui) {
  ui.ShowWaitBox(kLoadingText);
  list.BeginUpdate();
  try {
    run.CreateLog();
  } catch (...) {
    list.EndUpdate();
    ui.HideWaitBox();
    throw;
  }
}

}  // namespace

MessageFileTooLargeError::MessageFileTooLargeError(const std::string& path)
    : IoError(EFBIG, path), text_("file too large to be a message: " + path) {}
void ImportUi::FolderNotOpened(const std::string& folderText, const std::string& reason) {
  ShowMessage(folderText + kFolderNotOpenedText + reason + kNothingChangedText);
}

std::optional<std::string> FolderOpenProblem(const std::string& folder) {
  std::error_code error;
  const std::filesystem::directory_iterator listing(PathFromText(folder), error);
  if (error) return error.message();
  return std::nullopt;
}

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
  // Checked before anything is cleared: a folder that has gone must not empty the list and the log.
  if (const std::optional<std::string> problem = FolderOpenProblem(folderText)) {
    ui.FolderNotOpened(folderText, *problem);
    return false;
  }
  ImportRun run(list, contacts, logPath, ui);
  BeginRun(list, run, ui);
  run.Walk({folderText});
  return true;
}

void ImportFolders(MessageList& list, const std::vector<std::string>& folders,
                   const std::optional<std::filesystem::path>& logPath, ImportUi& ui,
                   std::size_t& repeats) {
  const ContactList noContacts;
  ImportRun run(list, noContacts, logPath, ui);
  // With one folder there is nothing earlier to repeat, and no index to keep.
  if (folders.size() > 1) run.DropRepeats();
  BeginRun(list, run, ui);
  try {
    run.Walk(folders);
  } catch (...) {
    repeats = run.Repeats();
    throw;
  }
  repeats = run.Repeats();
}

}  // namespace mervatil
