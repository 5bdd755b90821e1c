#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/errors.h"

namespace mervatil {

// A file's bytes and its last-write time, both from one opening of the file.
struct FileContents {
  std::string bytes;
  std::time_t lastWrite = 0;  // seconds since the epoch, rounded down
};

// Reads the whole file. Throws IoError when it cannot be opened or read, FileTooLargeError when
// no buffer can be had for its size.
FileContents ReadFileContents(const std::filesystem::path& path);

// The whole content of a file as bytes; errors as ReadFileContents.
std::string ReadFileBytes(const std::filesystem::path& path);

// The IoError of a file whose content does not fit in memory: "file too large to read: <path>".
class FileTooLargeError : public IoError {
 public:
  explicit FileTooLargeError(const std::string& path);
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace mervatil
