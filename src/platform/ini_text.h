#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mervatil {

// The lines of a settings file in memory, read and changed by the rules of the Windows profile
// functions. A run of calls on one IniText ends in exactly the bytes that the same calls, each
// reading and rewriting the file, would leave; lookups go through an index, so a run of N calls
// costs about N, not N times the file.
//
// Text is bytes (Windows-1252); section and key names match without regard to case. Reading a
// value drops blanks and tabs around it, then one pair of enclosing quotes ("..." or '...'), then
// cuts it to its first 1023 characters. Lines that are no section header and no key=value
// (comments, garbage) are kept as they are; Bytes() ends every line in CR LF.
class IniText {
 public:
  static constexpr std::size_t kMaxValueLength = 1023;

  IniText() = default;
  // Lines end in CR LF, LF or CR.
  explicit IniText(std::string_view bytes);

  std::string Bytes() const;
  // Whether a write has been made since construction: the file would have been rewritten.
  bool Written() const { return written_; }

  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Absent also when the value is no number (see ParseIniInteger).
  std::optional<long> ReadInteger(std::string_view section, std::string_view key) const;
  bool SectionExists(std::string_view section) const;
  // The key names of the section's key lines, in file order.
  std::vector<std::string> Keys(std::string_view section) const;

  // A key written again keeps its line; a new key goes after the last non-blank line of its
  // section, a new section at the end. A value that begins and ends with the same quote character
  // (two characters at least) gets one more pair of double quotes, so that it reads back
  // unchanged; a lone quote reads back unchanged as it is. Blanks around a value do not survive
  // reading.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, long value);
  // Removes every section of that name with all its lines; false (and nothing written) when
  // there is none.
  bool EraseSection(std::string_view section);

 private:
  struct Section {
    std::string header;
    std::vector<std::string> lines;
    // Folded key name -> the first line of that key.
    std::unordered_map<std::string, std::size_t> keys;
  };

  const Section* Find(std::string_view section) const;
  void IndexSections();
  void IndexLine(Section& section, std::size_t line);
  // A written line that the next reading of the file would take apart differently (a line end
  // inside, a key that reads as a section header) stays as written in Bytes(), as the file would
  // hold it; every later call sees the lines the way the file would give them back.
  static bool ReadsApart(std::string_view line);
  void Settle();

  std::vector<std::string> leading_;  // lines before the first section header
  std::vector<Section> sections_;
  // Folded section name -> the first section of that name.
  std::unordered_map<std::string, std::size_t> sectionIndex_;
  bool written_ = false;
  bool stale_ = false;
};

// A profile integer: after dropping blanks and tabs around it, "0x" or "0X" and hexadecimal
// digits, or decimal digits with an optional sign. Anything else, trailing characters included,
// and a number outside the range of long, is no number.
std::optional<long> ParseIniInteger(std::string_view text);

}  // namespace mervatil
