#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace mervatil {

// A file operation failed; carries the operating system's error code and names the file.
class IoError : public std::system_error {
 public:
  IoError(int osError, const std::string& path)
      : std::system_error(osError, std::generic_category(), path), path_(path) {}
  const std::string& path() const noexcept { return path_; }

 private:
  std::string path_;
};

// A value could not be turned into a date-time (for instance a file time outside 1980-2107).
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mervatil
