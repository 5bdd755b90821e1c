#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_text.h"

namespace mervatil {

// A settings file by the rules of the Windows profile functions (see IniText).
//
// A run of reads and writes loads the file once (Load), works on the lines in memory and stores
// them once (Store). The single-call functions do the same for one call each: every read reads
// the file, every write rewrites it. A store replaces the file whole: the bytes go to a new file
// in the same folder, which then takes the old one's place, so that at every moment the file is
// either the old one or the complete new one; a store that fails leaves the old file as it was.
class IniFile {
 public:
  static constexpr std::size_t kMaxValueLength = IniText::kMaxValueLength;

  explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

  // A missing file reads as an empty one; any other failure throws IoError naming it.
  IniText Load() const;
  // Throws IoError naming the file.
  void Store(const IniText& text) const;

  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  std::optional<long> ReadInteger(std::string_view section, std::string_view key) const;
  bool SectionExists(std::string_view section) const;
  std::vector<std::string> Keys(std::string_view section) const;
  bool FileExists() const;

  // The file is created when missing. Throws IoError naming the file.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, long value);
  // The file is left alone when there is no such section.
  void EraseSection(std::string_view section);

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace mervatil
