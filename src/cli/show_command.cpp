/*
 * Implements the show verb. Each file is decoded to its fields and written to standard output as
 * one JSON object per line. Kind is written as its number, phone and text are converted from
 * Windows-1252, and datetime is null when the record has none.
 */
#include "cli/show_command.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "decoding/message_fields.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/system_path.h"

namespace mervatil::cli {
namespace {

std::string RecordJsonLine(const std::string& file, const TMessageRecord& record) {
  nlohmann::ordered_json line;
  line["file"] = file;
  line["kind"] = static_cast<int>(record.Kind);
  line["datetime"] =
      record.DateTime ? nlohmann::ordered_json(ToIsoText(*record.DateTime)) : nullptr;
  line["phone"] = Cp1252ToUtf8(record.Phone);
  line["text"] = Cp1252ToUtf8(record.Text);
  // A file name need not be valid UTF-8; replacing its bad bytes beats refusing to show the file.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

int RunShow(const std::vector<std::string>& files) {
  int status = kExitOk;
  for (const std::string& file : files) {
    try {
      const std::string line = RecordJsonLine(file, ExtractMessageFields(PathFromText(file)));
      std::fwrite(line.data(), 1, line.size(), stdout);
    } catch (const IoError& error) {
      ReportError(error);
      status = kExitFailure;
    } catch (const ConversionError& error) {
      ReportError(error);
      status = kExitFailure;
    }
  }
  return status;
}

}  // namespace mervatil::cli
