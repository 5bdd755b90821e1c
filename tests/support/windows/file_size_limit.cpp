/*
 * Never runs the work; it reports that no limit exists on this system.
 */
#include "file_size_limit.h"

namespace mervatil::testing {

std::string RunWithFileSizeLimit(std::uint64_t, const std::function<std::string()>&) {
  return "child: no file size limit on this system";
}

}  // namespace mervatil::testing
