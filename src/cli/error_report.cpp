/*
 * Prints errors on standard error and turns a failed flush of standard output into an IoError,
 * using EIO when errno is unset.
 */
#include "cli/error_report.h"

#include <cerrno>
#include <cstdio>

#include "platform/errors.h"

namespace mervatil::cli {

void ReportError(const std::exception& error) {
  std::fprintf(stderr, "mervatil-cli: %s\n", error.what());
}

void FlushStandardOutput() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout))
    throw IoError(errno ? errno : EIO, "standard output");
}

}  // namespace mervatil::cli
