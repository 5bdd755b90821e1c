#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mervatil {

// A settings file read and written by the rules of the Windows profile functions. Nothing is
// cached: every call reads the file, and every write rewrites it whole, so the file on disk is
// always up to date. Text is bytes (Windows-1252); section and key names match without regard to
// case.
//
// Reading a value drops blanks and tabs around it, then one pair of enclosing quotes ("..." or
// '...'), then cuts it to its first 1023 characters. Lines written end in CR LF; lines that are no
// section header and no key=value (comments, garbage) are kept as they are.
class IniFile {
 public:
  static constexpr std::size_t kMaxValueLength = 1023;

  explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Reading: a missing file reads as an empty one; any other failure throws IoError naming it.
  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Absent also when the value is no number (see ParseIniInteger).
  std::optional<long> ReadInteger(std::string_view section, std::string_view key) const;
  bool SectionExists(std::string_view section) const;
  // The key names of the section's key lines, in file order.
  std::vector<std::string> Keys(std::string_view section) const;
  bool FileExists() const;

  // Writing: the file is created when missing. Throws IoError naming the file.
  //
  // A key written again keeps its line; a new key goes after the last non-blank line of its
  // section, a new section at the end of the file. A value that begins and ends with the same
  // quote character (two characters at least) gets one more pair of double quotes, so that it
  // reads back unchanged; a lone quote reads back unchanged as it is. Blanks around a value do
  // not survive reading.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, long value);
  // Removes every section of that name with all its lines; the file is left alone when there is
  // none.
  void EraseSection(std::string_view section);

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::vector<std::string> Load() const;
  void Store(const std::vector<std::string>& lines);

  std::filesystem::path path_;
};

// A profile integer: after dropping blanks and tabs around it, "0x" or "0X" and hexadecimal
// digits, or decimal digits with an optional sign. Anything else, trailing characters included,
// and a number outside the range of long, is no number.
std::optional<long> ParseIniInteger(std::string_view text);

}  // namespace mervatil
