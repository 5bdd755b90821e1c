#include "export/export_run.h"

#include <optional>

#include "export/message_export.h"
#include "platform/date_time_text.h"

namespace mervatil {
namespace {

struct ExportKind {
  ExportFormat format;
  const char* fileName;
  const char* waitText;
};

std::optional<ExportKind> KindOf(int exportOption) {
  switch (exportOption) {
    case kTextExportOption:
      return ExportKind{ExportFormat::Text, kTextExportFileName,
                        "Please wait while SMS messages are exported (TXT)..."};
    case kHtmlExportOption:
      return ExportKind{ExportFormat::Html, kHtmlExportFileName,
                        "Please wait while SMS messages are exported (HTML)..."};
    case kRtfExportOption:
      return ExportKind{ExportFormat::Rtf, kRtfExportFileName,
                        "Please wait while SMS messages are exported (RTF)..."};
    case kCsvExportOption:
      return ExportKind{ExportFormat::Csv, kCsvExportFileName,
                        "Please wait while SMS messages are exported (CSV)..."};
    default:
      return std::nullopt;
  }
}

bool IsDocument(ExportFormat format) {
  return format == ExportFormat::Html || format == ExportFormat::Rtf;
}

// Asks when the file exists; nothing when the export is not to be written at all.
std::optional<ExportFileMode> ChooseMode(const ExportKind& kind, const std::filesystem::path& path,
                                         ExportUi& ui) {
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return ExportFileMode::Overwrite;
  if (IsDocument(kind.format)) {
    if (ui.AskOverwrite(kExportQuestionTitle, kReplaceQuestion)) return ExportFileMode::Overwrite;
    return std::nullopt;
  }
  return ui.AskOverwrite(kExportQuestionTitle, kExportQuestion) ? ExportFileMode::Overwrite
                                                                : ExportFileMode::Append;
}

}  // namespace

void ExportMessages(const MessageList& list, int exportOption,
                    const std::filesystem::path& programFolder, const std::string& mailFolder,
                    ExportUi& ui) {
  if (const std::optional<ExportKind> kind = KindOf(exportOption)) {
    ui.ShowWaitBox(kind->waitText);
    const std::filesystem::path path = programFolder / kind->fileName;
    try {
      if (const std::optional<ExportFileMode> mode = ChooseMode(*kind, path, ui)) {
        ExportMessagesToFile(list, kind->format, path, *mode, {mailFolder, LocalNow()});
        ui.FileWritten(path);
      }
    } catch (...) {
      // The box must not stay up over the error.
      ui.HideWaitBox();
      throw;
    }
  }
  ui.SetWaitText(kExportReadyText);
  ui.PauseProcessingMessages();
  ui.HideWaitBox();
}

}  // namespace mervatil
