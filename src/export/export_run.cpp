#include "export/export_run.h"

#include "export/message_export.h"

namespace mervatil {

void ExportMessages(const MessageList& list, int exportOption,
                    const std::filesystem::path& programFolder, ExportUi& ui) {
  if (exportOption == kTextExportOption || exportOption == kCsvExportOption) {
    const bool text = exportOption == kTextExportOption;
    ui.ShowWaitBox(text ? "Please wait while SMS messages are exported (TXT)..."
                        : "Please wait while SMS messages are exported (CSV)...");
    const std::filesystem::path path =
        programFolder / (text ? kTextExportFileName : kCsvExportFileName);
    std::error_code ignored;
    const bool exists = std::filesystem::exists(path, ignored);
    const ExportFileMode mode = exists && !ui.AskOverwrite(kExportQuestionTitle, kExportQuestion)
                                    ? ExportFileMode::Append
                                    : ExportFileMode::Overwrite;
    try {
      ExportMessagesToFile(list, text ? ExportFormat::Text : ExportFormat::Csv, path, mode);
    } catch (...) {
      // The writer has closed the file; the box must not stay up over the error.
      ui.HideWaitBox();
      throw;
    }
  }
  ui.SetWaitText(kExportReadyText);
  ui.PauseProcessingMessages();
  ui.HideWaitBox();
}

}  // namespace mervatil
