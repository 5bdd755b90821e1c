#pragma once

#include <filesystem>

#include "import/message_list.h"

namespace mervatil {

inline constexpr int kTextExportOption = 0;
inline constexpr int kCsvExportOption = 3;
inline constexpr const char* kExportQuestionTitle = "Caution!";
inline constexpr const char* kExportQuestion =
    "File exists already!\r\nOverwrite [Press \"Yes\"] or Append [Press \"No\"] ?";
inline constexpr const char* kExportReadyText = "Ready! ";

// What an export needs of the window around it.
class ExportUi {
 public:
  virtual ~ExportUi() = default;
  // Shows the wait box with text, painted at once.
  virtual void ShowWaitBox(const std::string& text) = 0;
  virtual void SetWaitText(const std::string& text) = 0;
  virtual void HideWaitBox() = 0;
  // Overwrite (true) or append (false).
  virtual bool AskOverwrite(const std::string& title, const std::string& question) = 0;
  // Waits half a second while processing pending window messages.
  virtual void PauseProcessingMessages() = 0;
};

// Writes the list for the export option into programFolder: "messages.txt" for option 0,
// "messages.csv" for option 3, nothing for the others; an existing file is overwritten or
// appended to as the user answers. Every run ends with "Ready! ", the pause, and the wait box
// hidden. Throws IoError naming the file; the file is closed and the wait box hidden first.
void ExportMessages(const MessageList& list, int exportOption,
                    const std::filesystem::path& programFolder, ExportUi& ui);

}  // namespace mervatil
