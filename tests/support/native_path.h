#pragma once

#include <algorithm>
#include <string>

#include "platform/folder_listing.h"

namespace mervatil::testing {

// A path written with "/" as the walker and the import name it on this system.
inline std::string WithNativeSeparators(std::string path) {
  std::replace(path.begin(), path.end(), '/', kPathSeparator);
  return path;
}

}  // namespace mervatil::testing
