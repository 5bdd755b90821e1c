#pragma once

#include <string>
#include <vector>

namespace mervatil::cli {

// Prints the record of each file as one line of JSON, in the order given. A file that cannot be
// read is reported on standard error and the rest are still shown. Returns the exit status.
int RunShow(const std::vector<std::string>& files);

}  // namespace mervatil::cli
