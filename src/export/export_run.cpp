/*
 * Runs one export from the window. The option number picks a row of the format table. A format
 * missing from the build throws before the wait box appears. ChooseMode asks about an existing
 * file and decides overwrite, append or no write at all. ExportMessagesToFile then writes the
 * list. Any exception hides the box before it propagates; a normal run ends with the ready text,
 * the pause and the box hidden.
 */
#include "export/export_run.h"

#include <optional>

#include "export/export_formats.h"
#include "export/message_export.h"

namespace mervatil {
namespace {

// Asks when the file exists; nothing when the export is not to be written at all.
std::optional<ExportFileMode> ChooseMode(const ExportFormatRow& row,
                                         const std::filesystem::path& path, ExportUi& ui) {
  // The non-throwing overload: if the check fails, the file counts as absent and is simply
  // overwritten.
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return ExportFileMode::Overwrite;
  if (!row.appendable) {
    if (ui.AskOverwrite(kExportQuestionTitle, kReplaceQuestion)) return ExportFileMode::Overwrite;
    return std::nullopt;
  }
  // Here No means append, so for an appendable format the question never cancels the export.
  return ui.AskOverwrite(kExportQuestionTitle, kExportQuestion) ? ExportFileMode::Overwrite
                                                                : ExportFileMode::Append;
}

}  // namespace

void ExportMessages(const MessageList& list, int exportOption,
                    const std::filesystem::path& programFolder, const std::string& mailFolder,
                    ExportUi& ui, const ExportClock& clock) {
  // An unknown option number writes nothing but still reaches the closing steps below.
  if (const ExportFormatRow* row = FormatOfOption(exportOption)) {
    if (!row->inThisBuild) throw FormatNotInBuildError(*row);
    ui.ShowWaitBox(ExportWaitText(*row));
    const std::filesystem::path path = programFolder / row->fileName;
    try {
      if (const std::optional<ExportFileMode> mode = ChooseMode(*row, path, ui)) {
        ExportMessagesToFile(list, row->format, path, *mode, {mailFolder, clock()});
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
