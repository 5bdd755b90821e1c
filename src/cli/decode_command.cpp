#include "cli/decode_command.h"

#include <cstdio>
#include <string>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "decoding/message_decoder.h"
#include "platform/errors.h"

namespace mervatil::cli {

int RunDecode(const std::filesystem::path& file) {
  std::string text;
  try {
    text = DecodeMessageFile(file);
  } catch (const IoError& error) {
    ReportError(error);
    return kExitFailure;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  return kExitOk;
}

}  // namespace mervatil::cli
