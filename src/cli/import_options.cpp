/*
 * Declares the import subcommand's options on a CLI11 app, then checks and converts what was
 * parsed. AddImportOptions binds options straight into ImportOptions or, where text must become a
 * value, into ImportChoices. CompleteImportOptions has to run after parsing: it fills the
 * remaining ImportOptions fields from those choices and rejects combinations the chosen format
 * cannot honour. The ExportFormats table drives the --format help, its allowed names and the
 * per-format checks.
 */
#include "cli/import_options.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "contacts/phone_numbers.h"
#include "platform/codepage.h"
#include "platform/system_path.h"

namespace mervatil::cli {
namespace {

namespace fs = std::filesystem;

// Accepts any text that ParseIsoDay reads. An empty returned string tells CLI11 the value passed;
// any other text becomes the error message.
CLI::Validator DayValidator() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (ParseIsoDay(text, false)) return {};
        return "\"" + text + "\" is no date; write it as YYYY-MM-DD, for example 2002-01-31";
      },
      "YYYY-MM-DD", "date");
}

std::vector<std::string> FormatNames() {
  std::vector<std::string> names;
  for (const ExportFormatRow& row : ExportFormats()) names.push_back(row.name);
  return names;
}

// "txt, csv, ... or android-xml", each with what it needs or lacks.
std::string FormatHelp() {
  std::string help;
  const auto rows = ExportFormats();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) help += i + 1 == rows.size() ? " or " : ", ";
    help += rows[i].name;
    if (!rows[i].inThisBuild) {
      help += " (not in this build)";
    } else if (rows[i].binary) {
      help += " (needs --output)";
    }
  }
  return help;
}

// Two names of one file: the same path, or links to one file.
bool SameFile(const std::string& aText, const std::string& bText) {
  const fs::path a = PathFromText(aText);
  const fs::path b = PathFromText(bText);
  std::error_code error;
  if (fs::equivalent(a, b, error) && !error) return true;
  const fs::path first = fs::weakly_canonical(fs::absolute(a), error);
  // Any error on this fallback means the two names count as different files.
  if (error) return false;
  const fs::path second = fs::weakly_canonical(fs::absolute(b), error);
  return !error && first == second;
}

}  // namespace

// Values given as text that must become something else go into choices, and CompleteImportOptions
// converts them after parsing. capture_default_str shows a choice's starting value in the help.
void AddImportOptions(CLI::App& import, ImportOptions& options, ImportChoices& choices) {
  import
      .add_option("FOLDER", options.folders,
                  "The Mail folder; several copies of it (backups) are listed as one, each "
                  "message once")
      ->required();
  import.add_option("--contacts", options.contactsFile,
                    "Contact lines \"<number>=<name>\" (UTF-8), or a vCard file (.vcf)");
  import.add_option("--region", options.region,
                    "Country of numbers written without one (ISO 3166 code such as DE): matches "
                    "the contacts' numbers however written; for vCards the locale's by default");
  import
      .add_option("--sort", choices.sort,
                  "0 date and time, 1 number or name, 2 in/out then date and time, 3 in/out "
                  "then number or name")
      ->check(CLI::IsMember({"0", "1", "2", "3"}))
      ->capture_default_str();
  import.add_option("--format", choices.format, FormatHelp())
      ->check(CLI::IsMember(FormatNames(), CLI::ignore_case))
      ->capture_default_str();
  import
      .add_option("--encoding", choices.encoding,
                  "Characters of txt and csv: utf-8, or windows-1252 (the window's files)")
      ->check(CLI::IsMember({"utf-8", "windows-1252"}, CLI::ignore_case))
      ->capture_default_str();
  import.add_flag("--bom", options.byteOrderMark,
                  "Begin txt or csv in UTF-8 with a byte order mark (for Windows programs)");
  import.add_flag("--csv-text-guard", options.csvTextGuard,
                  "csv: put ' before every text that starts with = + - @, a tab or CR, so that "
                  "spreadsheets do not take it for a formula (this changes the data)");
  import.add_option("--party", choices.party,
                    "Only messages whose name or number contains TEXT (any case)");
  import.add_option("--direction", choices.direction, "Only sent or only received messages")
      ->check(CLI::IsMember({"sent", "received"}, CLI::ignore_case));
  import.add_option("--since", choices.since, "Only messages of this day or later")
      ->check(DayValidator());
  import.add_option("--until", choices.until, "Only messages of this day or earlier")
      ->check(DayValidator());
  import.add_option("--grep", choices.grep, "Only messages whose text contains TEXT (any case)");
  // The option is kept so that --append can require --output.
  CLI::Option* output = import.add_option(
      "--output", options.outputFile, "Write to this file instead of standard output (- for it)");
  import.add_flag("--append", options.append, "Append to the output file (txt, csv, json)")
      ->needs(output);
  import.add_option("--log", options.logFile, "Write the import log to this file");
  import.add_flag("--stop-on-error", options.stopOnError,
                  "End the walk at the first file that cannot be read (else it is named and "
                  "the walk goes on)");
}

// Reads the choice strings and whether --encoding was given from the parsed app, so it only makes
// sense after a successful parse.
void CompleteImportOptions(const CLI::App& import, const ImportChoices& choices,
                           ImportOptions& options) {
  options.sortOrder = std::stoi(choices.sort);
  // The chosen format's row decides which of the checks below apply.
  const ExportFormatRow& format = *FormatNamed(choices.format);
  options.format = format.format;
  options.encoding = CLI::detail::to_lower(choices.encoding) == "windows-1252"
                         ? TextEncoding::Windows1252
                         : TextEncoding::Utf8;
  const std::string named = std::string("--format ") + format.name;
  if (!format.inThisBuild)
    throw CLI::ValidationError(named,
                               "not in this build of mervatil-cli (it was built without "
                               "the library that writes it)");
  // A binary format cannot go to standard output, which is what no --output or "-" means.
  if (format.binary && (!options.outputFile || *options.outputFile == "-"))
    throw CLI::ValidationError(named, "a binary file, which needs --output FILE");
  // The count shows whether --encoding was given at all, so its default alone never triggers this.
  if (import.count("--encoding") > 0 && !format.windows1252)
    throw CLI::ValidationError("--encoding", "applies to --format txt and csv only");
  // --bom needs a format that takes an encoding and UTF-8 as well, so --encoding windows-1252 with
  // --bom is refused.
  if (options.byteOrderMark && (!format.windows1252 || options.encoding != TextEncoding::Utf8))
    throw CLI::ValidationError("--bom", "applies to --format txt and csv in UTF-8 only");
  if (options.csvTextGuard && format.format != ExportFormat::Csv)
    throw CLI::ValidationError("--csv-text-guard", "applies to --format csv only");
  if (options.append && !format.appendable)
    throw CLI::ValidationError(
        "--append", std::string("cannot add a second document to a ") + format.name + " file");
  // A log written over the output file is refused. Standard output ("-") cannot clash with a log
  // file.
  if (options.outputFile && options.logFile && *options.outputFile != "-" &&
      SameFile(*options.outputFile, *options.logFile))
    throw CLI::ValidationError("--log", "must name another file than --output");

  if (options.region) {
    std::string region = *options.region;
    // Only ASCII letters are upper-cased, so "de" becomes "DE" in any locale. The upper-cased text
    // replaces the given one only once it is known.
    for (char& c : region) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (!IsKnownPhoneRegion(region))
      throw CLI::ValidationError("--region", "\"" + *options.region +
                                                 "\" is no region the telephone numbering "
                                                 "knows; write a country code such as DE");
    options.region = region;
  }

  MessageFilter& filter = options.filter;
  // Filter texts pass through ReplaceInvalidUtf8, so command-line bytes that are not UTF-8 are
  // replaced before matching.
  filter.party = ReplaceInvalidUtf8(choices.party);
  filter.text = ReplaceInvalidUtf8(choices.grep);
  const std::string direction = CLI::detail::to_lower(choices.direction);
  // Any text other than sent or received means no direction filter.
  filter.direction = direction == "sent"       ? DirectionFilter::Sent
                     : direction == "received" ? DirectionFilter::Received
                                               : DirectionFilter::Any;
  // ParseIsoDay gets false for --since and true for --until, while DayValidator checked both with
  // false. An empty choice leaves that bound unset.
  if (!choices.since.empty()) filter.since = ParseIsoDay(choices.since, false);
  if (!choices.until.empty()) filter.until = ParseIsoDay(choices.until, true);
}

}  // namespace mervatil::cli
