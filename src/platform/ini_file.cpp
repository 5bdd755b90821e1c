/*
 * Binds an IniText to one file path. Each single-call read loads and parses the file anew. Each
 * write loads the file, changes the text in memory and stores it back whole through
 * WriteWholeFile. Nothing is kept between calls, so every call sees the file as it is at that
 * moment.
 */
#include "platform/ini_file.h"

#include <cerrno>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/whole_file_write.h"

namespace mervatil {

IniText IniFile::Load() const {
  try {
    return IniText(ReadFileBytes(path_));
  } catch (const IoError& error) {
    const int code = error.code().value();
    // Only a missing file, or a path through something that is not a folder, reads as empty;
    // denied access and other failures go on to the caller.
    if (code == ENOENT || code == ENOTDIR) return IniText();
    throw;
  }
}

void IniFile::Store(const IniText& text) const {
  WriteWholeFile(path_, text.Bytes());
}

std::optional<std::string> IniFile::ReadString(std::string_view section,
                                               std::string_view key) const {
  return Load().ReadString(section, key);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return Load().ReadString(section, key, fallback);
}

std::optional<long> IniFile::ReadInteger(std::string_view section, std::string_view key) const {
  return Load().ReadInteger(section, key);
}

bool IniFile::SectionExists(std::string_view section) const {
  return Load().SectionExists(section);
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  return Load().Keys(section);
}

bool IniFile::FileExists() const {
  std::error_code ignored;
  // The error_code overload never throws, so a failure to check reads as false.
  return std::filesystem::exists(path_, ignored);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  IniText text = Load();
  text.WriteString(section, key, value);
  Store(text);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long value) {
  IniText text = Load();
  text.WriteInteger(section, key, value);
  Store(text);
}

void IniFile::EraseSection(std::string_view section) {
  IniText text = Load();
  // Store runs only when a section was removed, so erasing an absent section does not even rewrite
  // the file.
  if (text.EraseSection(section)) Store(text);
}

}  // namespace mervatil
