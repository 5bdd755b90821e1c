#include "cli/decode_command.h"

#include <cstdio>
#include <string_view>

#include "cli/error_report.h"
#include "cli/exit_status.h"
#include "decoding/message_decoder.h"
#include "platform/errors.h"

namespace mervatil::cli {

int RunDecode(const std::filesystem::path& file) {
  // Written piece by piece as the decoder hands them over, so the text never sits in memory
  // whole. A write error shows when standard output is flushed at the end.
  try {
    DecodeMessageFile(
        file, [](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), stdout); });
  } catch (const IoError& error) {
    ReportError(error);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace mervatil::cli
