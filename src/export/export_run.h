#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "import/message_list.h"
#include "platform/date_time_text.h"

namespace mervatil {

inline constexpr const char* kExportQuestionTitle = "Caution!";
inline constexpr const char* kExportQuestion =
    "File exists already!\r\nOverwrite [Press \"Yes\"] or Append [Press \"No\"] ?";
// A whole document cannot take a second one appended: the only choice is to replace it or not.
inline constexpr const char* kReplaceQuestion = "File exists already!\r\nOverwrite it?";
inline constexpr const char* kExportReadyText = "Ready! ";

// What an export needs of the window around it.
class ExportUi {
 public:
  virtual ~ExportUi() = default;
  // Shows the wait box with text, painted at once.
  virtual void ShowWaitBox(const std::string& text) = 0;
  virtual void SetWaitText(const std::string& text) = 0;
  virtual void HideWaitBox() = 0;
  // Yes (true) or No (false).
  virtual bool AskOverwrite(const std::string& title, const std::string& question) = 0;
  // Waits half a second while processing pending window messages.
  virtual void PauseProcessingMessages() = 0;
  // The export file has been written (it is not when the user declined to replace it).
  virtual void FileWritten(const std::filesystem::path& /*path*/) {}
};

// The time an export is made, as its documents name it.
using ExportClock = std::function<LocalDateTime()>;

// Writes the list for the export option into programFolder, in the file of the option's format
// (see ExportFormats); nothing for a number no option has. An existing file of an appendable
// format is overwritten or appended to as the user answers; any other existing file is replaced
// on Yes and left alone on No. mailFolder (the system's bytes) is named in the documents that
// have a heading. Every file is written whole or not at all. Every run ends with "Ready! ", the
// pause, and the wait box hidden. Throws IoError naming the file (or another std::exception),
// with the wait box hidden; FormatNotInBuildError, before anything is shown, for a format this
// build cannot write.
void ExportMessages(const MessageList& list, int exportOption,
                    const std::filesystem::path& programFolder, const std::string& mailFolder,
                    ExportUi& ui, const ExportClock& clock = LocalNow);

}  // namespace mervatil
