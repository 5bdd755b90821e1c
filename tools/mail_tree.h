#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_date_time.h"

namespace mervatil::samples {

// One file of a Mail tree.
struct MailFile {
  std::filesystem::path relativePath;  // e.g. "00100000/00100001"; no ".." and not absolute
  std::string bytes;
  std::optional<LocalDateTime> modified;  // local time; the file keeps the time of writing if unset
};

// Writes every file below root, creating root and the folders on the way and replacing files
// already there. Throws std::invalid_argument for a path that would leave root (before writing
// anything), IoError when a folder or file cannot be written and ConversionError when a time does
// not exist in local time.
void WriteMailTree(const std::filesystem::path& root, const std::vector<MailFile>& files);

// The file time of a local date and time, as std::filesystem::last_write_time takes it. Throws
// ConversionError when the time does not exist in local time.
std::filesystem::file_time_type FileTimeOfLocal(const LocalDateTime& local);

}  // namespace mervatil::samples
