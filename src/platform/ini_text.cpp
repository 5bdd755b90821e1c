/*
 * Parses settings bytes into lines held per section and writes them back, with maps from
 * case-folded names to the first section and the first key line of each name, so lookups need no
 * scan. Lines before any header go to leading_, and each header starts a Section whose lines are
 * indexed as they arrive. Writes edit the lines and keep the indexes current. When a written line
 * would parse differently on rereading, stale_ is set: reads then answer from a fresh parse of
 * Bytes(), and the next write or erase first replaces the whole object with that parse (Settle).
 */
#include "platform/ini_text.h"

#include <cctype>
#include <charconv>

#include "platform/text_case.h"

namespace mervatil {
namespace {

// Only spaces and tabs count as blanks, and an all-blank text gives an empty view: "  a b\t" gives
// "a b".
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

// Two characters are required so that a lone quote is not its own pair; 'x' counts, while "x' does
// not.
bool IsEnclosedInQuotes(std::string_view text) {
  return text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
}

// What a line means for lookups. Views point into the line.
struct LineMeaning {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string_view name;
  std::string_view value;
};

// A header's name is the trimmed text up to the first "]", and a "[" without "]" is an ordinary
// line. A key line splits at its first "=", so "a = b=c" gives name "a" and value "b=c".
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

// Reading strips exactly one pair of quotes, so writing 'x' stores "'x'", which reads back as 'x'.
std::string ValueAsWritten(std::string_view value) {
  if (!IsEnclosedInQuotes(value)) return std::string(value);
  std::string quoted = "\"";
  quoted += value;
  quoted += '"';
  return quoted;
}

}  // namespace

// Each line is kept byte for byte, blanks included; only its line end is dropped, and Bytes()
// writes every line end back as CR LF.
IniText::IniText(std::string_view bytes) {
  while (!bytes.empty()) {
    // CR LF, LF and a lone CR (as old Mac editors save) all end a line.
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view line = bytes.substr(0, end);
    if (Interpret(line).kind == LineMeaning::kSection) {
      sections_.push_back({std::string(line), {}, {}});
    } else if (sections_.empty()) {
      leading_.emplace_back(line);
    } else {
      Section& section = sections_.back();
      section.lines.emplace_back(line);
      IndexLine(section, section.lines.size() - 1);
    }
    // Text without a final line end stops here; text ending in one stops when bytes runs empty, so
    // no empty last line is added.
    if (end == std::string_view::npos) break;
    const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crLf ? 2 : 1));
  }
  IndexSections();
}

std::string IniText::Bytes() const {
  // The exact length comes first, each line plus two bytes for CR LF, so the output needs one
  // allocation.
  std::size_t size = 0;
  for (const std::string& line : leading_) size += line.size() + 2;
  for (const Section& section : sections_) {
    size += section.header.size() + 2;
    for (const std::string& line : section.lines) size += line.size() + 2;
  }
  std::string bytes;
  bytes.reserve(size);
  const auto append = [&bytes](const std::string& line) {
    bytes += line;
    bytes += "\r\n";
  };
  for (const std::string& line : leading_) append(line);
  for (const Section& section : sections_) {
    append(section.header);
    for (const std::string& line : section.lines) append(line);
  }
  return bytes;
}

const IniText::Section* IniText::Find(std::string_view section) const {
  // Only the first section of a name is found; later sections of the same name stay in Bytes() but
  // are never read.
  const auto found = sectionIndex_.find(FoldCase(section));
  return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

void IniText::IndexSections() {
  sectionIndex_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    // emplace keeps an existing entry, so with duplicate names the lowest index stays, as Find's
    // first-section rule needs.
    sectionIndex_.emplace(FoldCase(Interpret(sections_[i].header).name), i);
  }
}

void IniText::IndexLine(Section& section, std::size_t line) {
  const LineMeaning meaning = Interpret(section.lines[line]);
  if (meaning.kind == LineMeaning::kKey) section.keys.emplace(FoldCase(meaning.name), line);
}

// A line holding CR or LF would be split on rereading, and a line whose trimmed text starts with
// "[" and has a "]" would become a header: key "[x]" written as "[x]=1" is one.
bool IniText::ReadsApart(std::string_view line) {
  return line.find_first_of("\r\n") != std::string_view::npos ||
         Interpret(line).kind == LineMeaning::kSection;
}

void IniText::Settle() {
  // Rebuilding from Bytes() gives the lines and indexes the file would yield and clears stale_.
  // The assignment also resets written_, so it is set again.
  if (!stale_) return;
  *this = IniText(Bytes());
  written_ = true;
}

std::optional<std::string> IniText::ReadString(std::string_view section,
                                               std::string_view key) const {
  // While stale, the lines may not mean what the file would, so every read parses Bytes() anew
  // until the next write settles it.
  if (stale_) return IniText(Bytes()).ReadString(section, key);
  const Section* found = Find(section);
  if (!found) return std::nullopt;
  const auto line = found->keys.find(FoldCase(key));
  if (line == found->keys.end()) return std::nullopt;
  std::string_view value = Interpret(found->lines[line->second]).value;
  // The quotes come off before the cut, so a long quoted value reads like the same value unquoted.
  if (IsEnclosedInQuotes(value)) value = value.substr(1, value.size() - 2);
  return std::string(value.substr(0, kMaxValueLength));
}

std::string IniText::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  std::optional<std::string> value = ReadString(section, key);
  return value ? std::move(*value) : std::string(fallback);
}

std::optional<long> IniText::ReadInteger(std::string_view section, std::string_view key) const {
  const std::optional<std::string> value = ReadString(section, key);
  return value ? ParseIniInteger(*value) : std::nullopt;
}

bool IniText::SectionExists(std::string_view section) const {
  if (stale_) return IniText(Bytes()).SectionExists(section);
  return Find(section) != nullptr;
}

std::vector<std::string> IniText::Keys(std::string_view section) const {
  if (stale_) return IniText(Bytes()).Keys(section);
  std::vector<std::string> keys;
  const Section* found = Find(section);
  if (!found) return keys;
  for (const std::string& line : found->lines) {
    const LineMeaning meaning = Interpret(line);
    if (meaning.kind == LineMeaning::kKey) keys.emplace_back(meaning.name);
  }
  return keys;
}

void IniText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Settle();
  written_ = true;
  const auto index = sectionIndex_.find(FoldCase(section));
  if (index == sectionIndex_.end()) {
    // A new section is appended at the end with a header built from the name as given and a single
    // key line, and it is indexed directly without a reparse.
    std::string header = "[" + std::string(section) + "]";
    std::string line = std::string(key) + "=" + ValueAsWritten(value);
    const bool apart = header.find_first_of("\r\n") != std::string::npos || ReadsApart(line);
    Section added{std::move(header), {std::move(line)}, {}};
    IndexLine(added, 0);
    sections_.push_back(std::move(added));
    // The index uses the name the header reads back as, trimmed and cut at the first "]", not the
    // name as given.
    sectionIndex_.emplace(FoldCase(Interpret(sections_.back().header).name), sections_.size() - 1);
    stale_ = stale_ || apart;
    return;
  }
  Section& found = sections_[index->second];
  if (const auto line = found.keys.find(FoldCase(key)); line != found.keys.end()) {
    // The name keeps the spelling it has in the file.
    std::string rewritten(Interpret(found.lines[line->second]).name);
    rewritten += "=" + ValueAsWritten(value);
    const bool apart = ReadsApart(rewritten);
    found.lines[line->second] = std::move(rewritten);
    stale_ = stale_ || apart;
    return;
  }
  // Blank lines at the section's end stay between it and the next section.
  std::size_t at = found.lines.size();
  while (at > 0 && TrimBlanks(found.lines[at - 1]).empty()) --at;
  found.lines.insert(found.lines.begin() + static_cast<std::ptrdiff_t>(at),
                     std::string(key) + "=" + ValueAsWritten(value));
  // Only blank lines, no keys, moved down.
  IndexLine(found, at);
  // Settle cleared stale_ on entry, so a plain assignment here equals the OR form used above.
  stale_ = ReadsApart(found.lines[at]);
}

void IniText::WriteInteger(std::string_view section, std::string_view key, long value) {
  WriteString(section, key, std::to_string(value));
}

bool IniText::EraseSection(std::string_view section) {
  // Erasing nothing rewrites nothing.
  if (!SectionExists(section)) return false;
  // Settle runs only after the check, since SectionExists handles a stale state on its own. On the
  // settled object, erase_if removes every section whose name folds equal, duplicates included.
  // The index is then rebuilt because section positions have shifted.
  Settle();
  const std::string name = FoldCase(section);
  const std::size_t before = sections_.size();
  std::erase_if(sections_,
                [&name](const Section& s) { return FoldCase(Interpret(s.header).name) == name; });
  if (sections_.size() == before) return false;
  written_ = true;
  IndexSections();
  return true;
}

// Examples: " 0x1F" gives 31, "-12" gives -12 and "+7" gives 7, while "12a", "--1", "-0x1" and
// "0x" give nothing.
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
  // A value beyond long's range makes from_chars report an error, and leftover characters leave
  // stop short of end; either way the result is no number.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace mervatil
