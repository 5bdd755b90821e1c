#include "cli/import_options.h"

#include <filesystem>
#include <system_error>

#include "platform/codepage.h"
#include "platform/system_path.h"

namespace mervatil::cli {
namespace {

namespace fs = std::filesystem;

CLI::Validator DayValidator() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (ParseIsoDay(text, false)) return {};
        return "\"" + text + "\" is no date; write it as YYYY-MM-DD, for example 2002-01-31";
      },
      "YYYY-MM-DD", "date");
}

ListFormat FormatNamed(const std::string& name) {
  if (name == "csv") return ListFormat::Csv;
  if (name == "json") return ListFormat::Json;
  if (name == "html") return ListFormat::Html;
  if (name == "rtf") return ListFormat::Rtf;
  return ListFormat::Text;
}

// Two names of one file: the same path, or links to one file.
bool SameFile(const std::string& aText, const std::string& bText) {
  const fs::path a = PathFromText(aText);
  const fs::path b = PathFromText(bText);
  std::error_code error;
  if (fs::equivalent(a, b, error) && !error) return true;
  const fs::path first = fs::weakly_canonical(fs::absolute(a), error);
  if (error) return false;
  const fs::path second = fs::weakly_canonical(fs::absolute(b), error);
  return !error && first == second;
}

}  // namespace

void AddImportOptions(CLI::App& import, ImportOptions& options, ImportChoices& choices) {
  import.add_option("FOLDER", options.folder, "The Mail folder")->required();
  import.add_option("--contacts", options.contactsFile,
                    "Contact lines \"<number>=<name>\" (UTF-8), or a vCard file (.vcf)");
  import
      .add_option("--sort", choices.sort,
                  "0 date and time, 1 number or name, 2 in/out then date and time, 3 in/out "
                  "then number or name")
      ->check(CLI::IsMember({"0", "1", "2", "3"}))
      ->capture_default_str();
  import
      .add_option("--format", choices.format,
                  "txt, csv (the export files), json (one object per line), html or rtf")
      ->check(CLI::IsMember({"txt", "csv", "json", "html", "rtf"}, CLI::ignore_case))
      ->capture_default_str();
  import
      .add_option("--encoding", choices.encoding,
                  "Characters of txt and csv: utf-8, or windows-1252 (the window's files)")
      ->check(CLI::IsMember({"utf-8", "windows-1252"}, CLI::ignore_case))
      ->capture_default_str();
  import.add_flag("--bom", options.byteOrderMark,
                  "Begin txt or csv in UTF-8 with a byte order mark (for Windows programs)");
  import.add_option("--party", choices.party,
                    "Only messages whose name or number contains TEXT (any case)");
  import.add_option("--direction", choices.direction, "Only sent or only received messages")
      ->check(CLI::IsMember({"sent", "received"}, CLI::ignore_case));
  import.add_option("--since", choices.since, "Only messages of this day or later")
      ->check(DayValidator());
  import.add_option("--until", choices.until, "Only messages of this day or earlier")
      ->check(DayValidator());
  import.add_option("--grep", choices.grep, "Only messages whose text contains TEXT (any case)");
  CLI::Option* output = import.add_option(
      "--output", options.outputFile, "Write to this file instead of standard output (- for it)");
  import.add_flag("--append", options.append, "Append to the output file (txt, csv, json)")
      ->needs(output);
  import.add_option("--log", options.logFile, "Write the import log to this file");
}

void CompleteImportOptions(const CLI::App& import, const ImportChoices& choices,
                           ImportOptions& options) {
  options.sortOrder = std::stoi(choices.sort);
  options.format = FormatNamed(CLI::detail::to_lower(choices.format));
  options.encoding = CLI::detail::to_lower(choices.encoding) == "windows-1252"
                         ? TextEncoding::Windows1252
                         : TextEncoding::Utf8;
  const bool text = options.format == ListFormat::Text || options.format == ListFormat::Csv;
  if (import.count("--encoding") > 0 && !text)
    throw CLI::ValidationError("--encoding", "applies to --format txt and csv only");
  if (options.byteOrderMark && (!text || options.encoding != TextEncoding::Utf8))
    throw CLI::ValidationError("--bom", "applies to --format txt and csv in UTF-8 only");
  if (options.append && (options.format == ListFormat::Html || options.format == ListFormat::Rtf))
    throw CLI::ValidationError("--append", "cannot add a second document to an html or rtf file");
  if (options.outputFile && options.logFile && *options.outputFile != "-" &&
      SameFile(*options.outputFile, *options.logFile))
    throw CLI::ValidationError("--log", "must name another file than --output");

  MessageFilter& filter = options.filter;
  filter.party = Utf8ToCp1252(choices.party);
  filter.text = Utf8ToCp1252(choices.grep);
  const std::string direction = CLI::detail::to_lower(choices.direction);
  filter.direction = direction == "sent"       ? DirectionFilter::Sent
                     : direction == "received" ? DirectionFilter::Received
                                               : DirectionFilter::Any;
  if (!choices.since.empty()) filter.since = ParseIsoDay(choices.since, false);
  if (!choices.until.empty()) filter.until = ParseIsoDay(choices.until, true);
}

}  // namespace mervatil::cli
