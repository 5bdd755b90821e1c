#include "cli/import_command.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "cli/import_progress.h"
#include "cli/phone_region.h"
#include "contacts/contact_file.h"
#include "contacts/phone_numbers.h"
#include "export/message_export.h"
#include "export/message_filter.h"
#include "import/import_run.h"
#include "listview/sms_list_compare.h"
#include "platform/codepage.h"
#include "platform/date_time_text.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/file_walker.h"
#include "platform/system_path.h"

namespace mervatil::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Warn(const std::string& text) {
  std::fprintf(stderr, "mervatil-cli: %s\n", text.c_str());
}

// The names of the contacts file. Cards match numbers however they are written (in the region
// given, or the locale's); a plain contact file matches exact texts only, unless a region is
// given.
PhoneBook LoadPhoneBook(const std::string& file, const std::optional<std::string>& region) {
  ContactFileContents contents = ReadContactFile(ReadFileBytes(PathFromText(file)));
  for (const VCardWarning& warning : contents.warnings)
    Warn(file + ":" + std::to_string(warning.line) + ": " + warning.reason);
  NumberMatching matching;
  if (contents.cards || region) {
    matching.ignoreSeparators = true;
    if (!CanMatchPhoneNumbers())
      Warn(PhoneMatchingProblem() + "; numbers match exactly");
    else
      matching.phones.emplace(region ? *region : PhoneRegionOfLocale());
  }
  return PhoneBook(std::move(contents.entries), std::move(matching));
}

// Known only once the messages have been named: the cards are read as their numbers are met.
void ReportConflicts(const std::string& file, const PhoneBook& book) {
  for (const ContactConflict& c : book.Conflicts()) {
    Warn(file + ":" + std::to_string(c.dropped.line) + ": " + c.dropped.number + " of \"" +
         c.dropped.name + "\" is the number of \"" + c.kept.name + "\" (line " +
         std::to_string(c.kept.line) + ") as well; \"" + c.kept.name + "\" is shown");
  }
}

bool ToStandardOutput(const ImportOptions& options) {
  return !options.outputFile || *options.outputFile == "-";
}

// The folder as the whole path from the root, so that "Mail", "Mail/" or "." inside the Mail
// folder name one just as its full path does; the text as given when there is no current folder.
std::string AbsoluteFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(PathFromText(folder), error);
  if (error) return folder;
  path = path.lexically_normal();
  if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return PathText(path);
}

// The folders as the documents name them.
std::string MailFolders(const std::vector<std::string>& folders) {
  std::string names;
  for (const std::string& folder : folders) names += (names.empty() ? "" : ", ") + folder;
  return names;
}
using Writer = std::function<void(std::string_view)>;

// txt and csv go out in pieces as they are made, in the encoding asked for; the other documents
// whole.
void WriteDocument(const MessageList& list, const std::vector<std::string>& folders,
                   const ImportOptions& options, const Writer& write) {
  const ExportContext context{MailFolders(folders), LocalNow(), options.csvTextGuard};
  if (options.format != ExportFormat::Text && options.format != ExportFormat::Csv)
    return write(ExportDocument(list, options.format, context));
  WriteTextDocument(list, options.format,
                    options.encoding == TextEncoding::Windows1252 ? ExportEncoding::Windows1252
                                                                  : ExportEncoding::Utf8,
                    context, write);
}

void WriteToStandardOutput(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
    throw IoError(errno ? errno : EIO, "standard output");
}

// A byte order mark belongs at the start of a file only.
bool StartsTheFile(const ImportOptions& options) {
  if (ToStandardOutput(options) || !options.append) return true;
  std::error_code error;
  const auto size = std::filesystem::file_size(PathFromText(*options.outputFile), error);
  return error || size == 0;
}

void WriteList(const MessageList& list, const std::vector<std::string>& folders,
               const ImportOptions& options) {
  const bool toFile = !ToStandardOutput(options);
  // A file is written whole or not at all, so it is made in memory first.
  std::string file;
  const Writer write = [&](std::string_view bytes) {
    if (toFile) {
      file += bytes;
    } else {
      WriteToStandardOutput(bytes);
    }
  };
  if (options.byteOrderMark && StartsTheFile(options)) write(kByteOrderMark);
  WriteDocument(list, folders, options, write);
  if (toFile) {
    WriteExportFile(PathFromText(*options.outputFile), file,
                    options.append ? ExportFileMode::Append : ExportFileMode::Overwrite);
  }
}

}  // namespace

int RunImportCommand(const ImportOptions& options) {
  // The time texts follow the user's locale, as in the window.
  std::setlocale(LC_TIME, "");

  std::vector<std::string> folders;
  for (const std::string& given : options.folders) {
    const std::string folder = AbsoluteFolder(given);
    if (!LooksLikeMailFolder(folder)) {
      Warn(folder +
           ": this seems to be the wrong folder: the path must contain a folder named Mail");
      return kExitFailure;
    }
    folders.push_back(folder);
  }
  std::optional<PhoneBook> book;
  if (options.contactsFile) book.emplace(LoadPhoneBook(*options.contactsFile, options.region));
  std::vector<std::string> unreadable;
  for (const std::string& folder : folders) {
    if (const std::optional<std::string> problem = FolderListingProblem(folder))
      unreadable.push_back(folder + ": the folder could not be read: " + *problem);
  }

  // Imported under the numbers, so that a filter sees both number and name, and so that
  // repeats are told by their numbers.
  MessageList list;
  ImportProgress progress(list, !options.stopOnError);
  std::optional<std::filesystem::path> log;
  if (options.logFile) log = PathFromText(*options.logFile);
  // What was found up to a failure that ends the walk is still written, whatever it was.
  std::optional<std::string> failure;
  std::size_t repeats = 0;
  try {
    ImportFolders(list, folders, log, progress, repeats);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  progress.HideWaitBox();

  NameAndFilterMessages(list, book ? &*book : nullptr, options.filter);
  if (book) ReportConflicts(*options.contactsFile, *book);
  const std::string order = std::to_string(options.sortOrder);
  list.SetSortProcedure(
      [&order](std::vector<const MessageItem*>& items) { SortMessageItems(items, order); });
  list.Sort();

  // Nothing could be read: an empty document would only replace what the output file held.
  if (unreadable.size() == folders.size()) {
    for (const std::string& problem : unreadable) Warn(problem);
    return kExitFailure;
  }
  WriteList(list, folders, options);
  FlushStandardOutput();
  if (folders.size() > 1)
    Warn(std::to_string(repeats) + (repeats == 1 ? " message" : " messages") +
         " left out that an earlier folder held already");
  for (const std::string& problem : unreadable) Warn(problem);
  if (failure) Warn(*failure);
  return unreadable.empty() && !failure && progress.Failures() == 0 ? kExitOk : kExitFailure;
}

}  // namespace mervatil::cli
