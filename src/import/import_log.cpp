/*
 * Creates the import log and appends lines to it through the platform's log-file calls, adding CR
 * LF after each appended text.
 */
#include "import/import_log.h"

#include <string>

#include "platform/log_file.h"

namespace mervatil {

void ImportLog::Create() const {
  StartLogFile(path_);
}

void ImportLog::Append(std::string_view text) const {
  std::string line(text);
  line += "\r\n";
  AppendToLogFile(path_, line);
}

}  // namespace mervatil
