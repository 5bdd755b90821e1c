/*
 * Creates a new folder with a random name under the system's temporary directory. It tries up to
 * 100 names while the name is taken, and on destruction it removes the folder and its contents,
 * ignoring errors.
 */
#include "temp_folder.h"

#include <random>
#include <stdexcept>
#include <string>

namespace mervatil::testing {

TempFolder::TempFolder() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = std::filesystem::temp_directory_path() / ("mervatil-test-" + std::to_string(random()));
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace mervatil::testing
