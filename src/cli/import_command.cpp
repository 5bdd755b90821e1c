#include "cli/import_command.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/import_progress.h"
#include "cli/list_json.h"
#include "contacts/contact_list.h"
#include "export/message_export.h"
#include "import/import_run.h"
#include "listview/sms_list_compare.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_io.h"

namespace mervatil::cli {
namespace {

// One contact line per line of a UTF-8 file.
void LoadContacts(const std::string& file, ContactList& contacts) {
  const std::string text = ReadFileBytes(file);
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    contacts.Add(Utf8ToCp1252(line));
    begin = end + 1;
  }
}

void WriteJson(const MessageList& list, const ImportOptions& options) {
  if (!options.outputFile) {
    WriteMessagesAsJson(list, stdout, "standard output");
    return;
  }
  const std::string& path = *options.outputFile;
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  errno = 0;
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), options.append ? "ab" : "wb"));
  if (!file) throw IoError(errno ? errno : EIO, path);
  WriteMessagesAsJson(list, file.get(), path);
  errno = 0;
  if (std::fclose(file.release()) != 0) throw IoError(errno ? errno : EIO, path);
}

void WriteList(const MessageList& list, const ImportOptions& options) {
  if (options.format == ListFormat::Json) {
    WriteJson(list, options);
    return;
  }
  const ExportFormat format =
      options.format == ListFormat::Csv ? ExportFormat::Csv : ExportFormat::Text;
  if (options.outputFile) {
    ExportMessagesToFile(list, format, *options.outputFile,
                         options.append ? ExportFileMode::Append : ExportFileMode::Overwrite);
  } else {
    WriteMessages(list, format, stdout, "standard output");
  }
}

}  // namespace

int RunImportCommand(const ImportOptions& options) {
  // The time texts follow the user's locale, as in the window.
  std::setlocale(LC_TIME, "");

  ContactList contacts;
  if (options.contactsFile) LoadContacts(*options.contactsFile, contacts);

  MessageList list;
  const std::string order = std::to_string(options.sortOrder);
  list.SetSortProcedure(
      [&order](std::vector<const MessageItem*>& items) { SortMessageItems(items, order); });

  ImportProgress progress(list);
  std::optional<std::filesystem::path> log;
  if (options.logFile) log = *options.logFile;
  // A file that fails ends the walk; what was found up to it is still written.
  std::optional<std::string> failure;
  try {
    if (!RunImport(list, contacts, options.folder, log, progress)) return kExitFailure;
  } catch (const IoError& error) {
    failure = error.what();
  } catch (const ConversionError& error) {
    failure = error.what();
  }
  progress.HideWaitBox();

  WriteList(list, options);
  FlushStandardOutput();
  if (failure) {
    std::fprintf(stderr, "mervatil-cli: %s\n", failure->c_str());
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace mervatil::cli
