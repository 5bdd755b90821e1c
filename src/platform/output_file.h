#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace mervatil {

// A file written from its start: created when missing, emptied when present. Every failure
// throws IoError naming the file; what was written before a failure stays.
class OutputFile {
 public:
  explicit OutputFile(const std::filesystem::path& path);
  // Closes without reporting: a failure to close is only seen through Close().
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::string_view bytes);
  // Hands everything written so far to the operating system, so that others reading the file
  // see it.
  void Flush();
  // Write, Flush and Close must not be called after Close.
  void Close();

 private:
  [[noreturn]] void Fail(int error);

  std::string name_;
  std::FILE* file_ = nullptr;
};

}  // namespace mervatil
