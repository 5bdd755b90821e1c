#pragma once

#include <filesystem>
#include <string_view>

namespace mervatil {

// The import log: one line per step of the walk. Every line is written by opening the file for
// appending, writing and closing it, so that the file is complete on disk at every moment and
// names the file being worked on if decoding stalls.
class ImportLog {
 public:
  explicit ImportLog(std::filesystem::path path) : path_(std::move(path)) {}

  // Creates the file anew, empty. Throws IoError naming the file.
  void Create() const;
  // Appends text and CR LF. Throws IoError naming the file.
  void Append(std::string_view text) const;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace mervatil
