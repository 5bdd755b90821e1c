#pragma once

#include <exception>

namespace mervatil::cli {

// Prints "mervatil-cli: <what>" on standard error. Our exceptions already name the file and the
// operating system's reason.
void ReportError(const std::exception& error);

// Throws IoError when standard output could not be written (a full disk, a closed pipe), which
// stdio only tells after the fact.
void FlushStandardOutput();

}  // namespace mervatil::cli
