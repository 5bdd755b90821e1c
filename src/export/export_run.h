#pragma once

#include <filesystem>
#include <string>

#include "import/message_list.h"

namespace mervatil {

inline constexpr int kTextExportOption = 0;
inline constexpr int kHtmlExportOption = 1;
inline constexpr int kRtfExportOption = 2;
inline constexpr int kCsvExportOption = 3;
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

// Writes the list for the export option into programFolder: "messages.txt" (0), "messages.html"
// (1), "messages.rtf" (2) or "messages.csv" (3); nothing for other values. An existing text or
// CSV file is overwritten or appended to as the user answers; an existing HTML or RTF file is
// replaced on Yes and left alone on No. mailFolder (the system's bytes) is named in the HTML and
// RTF headings. Every file is written whole or not at all. Every run ends with "Ready! ", the
// pause, and the wait box hidden. Throws IoError naming the file, with the wait box hidden.
void ExportMessages(const MessageList& list, int exportOption,
                    const std::filesystem::path& programFolder, const std::string& mailFolder,
                    ExportUi& ui);

}  // namespace mervatil
