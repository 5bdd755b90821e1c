#include "cli/import_command.h"

#include <dirent.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/import_progress.h"
#include "cli/list_json.h"
#include "contacts/contact_file.h"
#include "contacts/contact_list.h"
#include "export/message_export.h"
#include "import/import_run.h"
#include "listview/sms_list_compare.h"
#include "platform/codepage.h"
#include "platform/date_time_text.h"
#include "platform/errors.h"
#include "platform/file_io.h"

namespace mervatil::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Warn(const std::string& text) {
  std::fprintf(stderr, "mervatil-cli: %s\n", text.c_str());
}

void LoadContacts(const std::string& file, ContactList& contacts) {
  const ContactFileContents contents = ReadContactFile(ReadFileBytes(file));
  for (const VCardWarning& warning : contents.warnings)
    Warn(file + ":" + std::to_string(warning.line) + ": " + warning.reason);
  for (const std::string& line : contents.lines) contacts.Add(line);
}

bool ToStandardOutput(const ImportOptions& options) {
  return !options.outputFile || *options.outputFile == "-";
}

// The folder as the whole path from the root, so that "Mail", "Mail/" or "." inside the Mail
// folder name one just as its full path does; the text as given when there is no current folder.
std::string AbsoluteFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(folder, error);
  if (error) return folder;
  path = path.lexically_normal();
  if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path.string();
}

// Why the folder cannot be listed, or nothing when it can.
std::optional<std::string> FolderProblem(const std::string& folder) {
  errno = 0;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return std::generic_category().message(errno ? errno : EIO);
  ::closedir(dir);
  return std::nullopt;
}

std::string Document(const MessageList& list, const std::string& folder,
                     const ImportOptions& options) {
  switch (options.format) {
    case ListFormat::Json:
      return MessagesAsJson(list);
    case ListFormat::Html:
      return ExportDocument(list, ExportFormat::Html, {folder, LocalNow()});
    case ListFormat::Rtf:
      return ExportDocument(list, ExportFormat::Rtf, {folder, LocalNow()});
    case ListFormat::Text:
    case ListFormat::Csv:
      break;
  }
  std::string bytes = ExportDocument(
      list, options.format == ListFormat::Csv ? ExportFormat::Csv : ExportFormat::Text);
  if (options.encoding == TextEncoding::Windows1252) return bytes;
  return Cp1252ToUtf8(bytes);
}

// A byte order mark belongs at the start of a file only.
bool StartsTheFile(const ImportOptions& options) {
  if (ToStandardOutput(options) || !options.append) return true;
  std::error_code error;
  const auto size = std::filesystem::file_size(*options.outputFile, error);
  return error || size == 0;
}

void WriteList(const MessageList& list, const std::string& folder, const ImportOptions& options) {
  std::string bytes = Document(list, folder, options);
  if (options.byteOrderMark && StartsTheFile(options)) bytes.insert(0, kByteOrderMark);
  if (ToStandardOutput(options)) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
      throw IoError(errno ? errno : EIO, "standard output");
    return;
  }
  WriteExportFile(*options.outputFile, bytes,
                  options.append ? ExportFileMode::Append : ExportFileMode::Overwrite);
}

}  // namespace

int RunImportCommand(const ImportOptions& options) {
  // The time texts follow the user's locale, as in the window.
  std::setlocale(LC_TIME, "");

  const std::string folder = AbsoluteFolder(options.folder);
  if (!LooksLikeMailFolder(folder)) {
    Warn(folder + ": this seems to be the wrong folder: the path must contain a folder named Mail");
    return kExitFailure;
  }
  ContactList contacts;
  if (options.contactsFile) LoadContacts(*options.contactsFile, contacts);
  const std::optional<std::string> unreadable = FolderProblem(folder);

  // Imported under the numbers, so that a filter sees both number and name.
  MessageList imported;
  ImportProgress progress(imported);
  std::optional<std::filesystem::path> log;
  if (options.logFile) log = *options.logFile;
  // A file that fails ends the walk; what was found up to it is still written, whatever the
  // failure was.
  std::optional<std::string> failure;
  try {
    RunImport(imported, ContactList(), folder, log, progress);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  progress.HideWaitBox();

  MessageList list;
  const std::string order = std::to_string(options.sortOrder);
  list.SetSortProcedure(
      [&order](std::vector<const MessageItem*>& items) { SortMessageItems(items, order); });
  CopyMatchingMessages(imported, contacts, options.filter, list);

  // Nothing was found: an empty document would only replace what the output file held.
  if (unreadable) {
    Warn(folder + ": the folder could not be read: " + *unreadable);
    return kExitFailure;
  }
  WriteList(list, folder, options);
  FlushStandardOutput();
  if (failure) {
    Warn(*failure);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace mervatil::cli
