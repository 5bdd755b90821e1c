#include "platform/ini_file.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstddef>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/output_file.h"
#include "platform/text_case.h"

namespace mervatil {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

bool IsEnclosedInQuotes(std::string_view text) {
  return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

// What a line means for lookups. Views point into the line.
struct LineMeaning {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string_view name;
  std::string_view value;
};

LineMeaning Interpret(std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return {};
    return {LineMeaning::kSection, TrimBlanks(text.substr(1, close - 1)), {}};
  }
  if (text.starts_with(';')) return {};
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  return {LineMeaning::kKey, TrimBlanks(text.substr(0, equals)),
          TrimBlanks(text.substr(equals + 1))};
}

// A section's lines: its header and the lines up to the next header.
struct SectionLines {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionLines> FindSection(const std::vector<std::string>& lines,
                                        std::string_view name) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineMeaning meaning = Interpret(lines[i]);
    if (meaning.kind != LineMeaning::kSection || !EqualsIgnoringCase(meaning.name, name)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && Interpret(lines[end]).kind != LineMeaning::kSection) ++end;
    return SectionLines{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, SectionLines section,
                                   std::string_view key) {
  for (std::size_t i = section.header + 1; i < section.end; ++i) {
    const LineMeaning meaning = Interpret(lines[i]);
    if (meaning.kind == LineMeaning::kKey && EqualsIgnoringCase(meaning.name, key)) return i;
  }
  return std::nullopt;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t feed = bytes.find('\n');
    std::string_view line = bytes.substr(0, feed);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (feed == std::string_view::npos) break;
    bytes.remove_prefix(feed + 1);
  }
  return lines;
}

std::string ValueAsWritten(std::string_view value) {
  if (!IsEnclosedInQuotes(value)) return std::string(value);
  std::string quoted = "\"";
  quoted += value;
  quoted += '"';
  return quoted;
}

}  // namespace

std::optional<std::string> IniFile::ReadString(std::string_view section,
                                               std::string_view key) const {
  const std::vector<std::string> lines = Load();
  const std::optional<SectionLines> found = FindSection(lines, section);
  if (!found) return std::nullopt;
  const std::optional<std::size_t> line = FindKey(lines, *found, key);
  if (!line) return std::nullopt;
  std::string_view value = Interpret(lines[*line]).value;
  // The quotes come off before the cut, so a long quoted value reads like the same value unquoted.
  if (IsEnclosedInQuotes(value)) value = value.substr(1, value.size() - 2);
  return std::string(value.substr(0, kMaxValueLength));
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  std::optional<std::string> value = ReadString(section, key);
  return value ? std::move(*value) : std::string(fallback);
}

std::optional<long> IniFile::ReadInteger(std::string_view section, std::string_view key) const {
  const std::optional<std::string> value = ReadString(section, key);
  return value ? ParseIniInteger(*value) : std::nullopt;
}

bool IniFile::SectionExists(std::string_view section) const {
  return FindSection(Load(), section).has_value();
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  const std::vector<std::string> lines = Load();
  std::vector<std::string> keys;
  const std::optional<SectionLines> found = FindSection(lines, section);
  if (!found) return keys;
  for (std::size_t i = found->header + 1; i < found->end; ++i) {
    const LineMeaning meaning = Interpret(lines[i]);
    if (meaning.kind == LineMeaning::kKey) keys.emplace_back(meaning.name);
  }
  return keys;
}

bool IniFile::FileExists() const {
  std::error_code ignored;
  return std::filesystem::exists(path_, ignored);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::vector<std::string> lines = Load();
  const std::optional<SectionLines> found = FindSection(lines, section);
  if (!found) {
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(std::string(key) + "=" + ValueAsWritten(value));
  } else if (const std::optional<std::size_t> line = FindKey(lines, *found, key)) {
    // The name keeps the spelling it has in the file.
    std::string rewritten(Interpret(lines[*line]).name);
    rewritten += "=" + ValueAsWritten(value);
    lines[*line] = std::move(rewritten);
  } else {
    // Blank lines at the section's end stay between it and the next section.
    std::size_t at = found->end;
    while (at > found->header + 1 && TrimBlanks(lines[at - 1]).empty()) --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                 std::string(key) + "=" + ValueAsWritten(value));
  }
  Store(lines);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::EraseSection(std::string_view section) {
  std::vector<std::string> lines = Load();
  bool erased = false;
  while (const std::optional<SectionLines> found = FindSection(lines, section)) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(found->header),
                lines.begin() + static_cast<std::ptrdiff_t>(found->end));
    erased = true;
  }
  if (erased) Store(lines);
}

std::vector<std::string> IniFile::Load() const {
  try {
    return SplitLines(ReadFileBytes(path_));
  } catch (const IoError& error) {
    const int code = error.code().value();
    if (code == ENOENT || code == ENOTDIR) return {};
    throw;
  }
}

void IniFile::Store(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  // Written in place rather than through a renamed copy, as the profile functions do: the file
  // keeps its owner, permissions and links.
  OutputFile file(path_);
  file.Write(bytes);
  file.Close();
}

std::optional<long> ParseIniInteger(std::string_view text) {
  text = TrimBlanks(text);
  int base = 10;
  bool negative = false;
  std::string_view digits = text;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    digits.remove_prefix(1);
  }
  // from_chars would take a sign of its own, and a second one is no number.
  if (digits.empty()) return std::nullopt;
  const unsigned char first = static_cast<unsigned char>(digits[0]);
  if (base == 16 ? !std::isxdigit(first) : !std::isdigit(first)) return std::nullopt;

  // The minus sign goes to from_chars, which reaches the smallest long that way.
  const char* begin = negative ? digits.data() - 1 : digits.data();
  const char* end = digits.data() + digits.size();
  long value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value, base);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace mervatil
