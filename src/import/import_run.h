#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contacts/contact_list.h"
#include "import/message_list.h"
#include "platform/errors.h"

namespace mervatil {

inline constexpr const char* kImportLogFileName = "Mervatil.log";
inline constexpr const char* kWrongFolderText =
    ": this seems to be the wrong folder. Please go to setup again.";
inline constexpr const char* kLoadingText = "Please wait while new messages are loaded...";

// Message files are a few kilobytes; a file above this is something else and is not read at all.
inline constexpr std::uintmax_t kMaxMessageFileBytes = std::uintmax_t{16} << 20;

// A file of the walk larger than kMaxMessageFileBytes: "file too large to be a message: <path>".
class MessageFileTooLargeError : public IoError {
 public:
  explicit MessageFileTooLargeError(const std::string& path);
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

// What an import needs of the window around it.
class ImportUi {
 public:
  virtual ~ImportUi() = default;
  // A message box.
  virtual void ShowMessage(const std::string& text) = 0;
  // Shows the wait box with text, painted at once, and processes pending window messages.
  virtual void ShowWaitBox(const std::string& text) = 0;
  virtual void SetWaitText(const std::string& text) = 0;
  virtual void HideWaitBox() = 0;
  virtual void ProcessPendingMessages() = 0;
  // Empties the viewer's text field.
  virtual void ClearViewerText() = 0;
  // The caption above the list.
  virtual void SetListCaption(const std::string& text) = 0;
  // Every entry the walk reports, before anything is done with it (for progress reports).
  virtual void EntryReported(const std::string& /*path*/) {}
  // A file of the walk could not be read (error names it and the system's reason). True goes
  // on with the next entry; false ends the walk with that error.
  virtual bool GoOnAfterFailure(const std::exception& /*error*/) { return false; }
  // The folder named by a Mail folder text cannot be opened (a card reader removed, a share gone);
  // reason is the system's. By default a message box that names both.
  virtual void FolderNotOpened(const std::string& folderText, const std::string& reason);
};

// A folder text names a Mail folder when it holds "\Mail" (or, on this system, "/Mail"),
// case-sensitive, anywhere in the text.
bool LooksLikeMailFolder(std::string_view folderText);

inline constexpr const char* kFolderNotOpenedText = ": this folder cannot be opened (";
inline constexpr const char* kNothingChangedText = "). The listed messages stay as they are.";

// Why the folder cannot be opened for listing (the system's message), or nothing when it can.
std::optional<std::string> FolderOpenProblem(const std::string& folder);

// Imports the Mail folder tree into the list, looking every number up in the contacts, and
// writes the import log when one is given. Returns false when the folder text was refused, or
// names a folder that cannot be opened: that has been reported and nothing else changed (the
// list, the log and the viewer stay as they were). Once the walk has begun the list is always
// finished (wait box hidden, one complete sort, bulk update ended, count shown), also when the
// walk ends in an error (IoError, ConversionError), which is then passed on.
bool RunImport(MessageList& list, const ContactList& contacts, const std::string& folderText,
               const std::optional<std::filesystem::path>& logPath, ImportUi& ui);

// Imports several copies of a Mail folder tree into one list, walked one after the other in the
// order given, with one log: as RunImport, but without contacts (every message is listed under
// its number) and without checking the folder texts. A message that an earlier folder held
// already (the same direction, number, date, time and text) is left out and counted in repeats;
// repeats within one folder are all listed. Errors as RunImport.
void ImportFolders(MessageList& list, const std::vector<std::string>& folders,
                   const std::optional<std::filesystem::path>& logPath, ImportUi& ui,
                   std::size_t& repeats);

// The number or address an item is listed under: the record's phone, or the first word of the
// text when that word holds "@" (mail that came through an e-mail to SMS gateway).
std::string ListedNumber(const std::string& phone, const std::string& text);

}  // namespace mervatil
