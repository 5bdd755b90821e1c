/*
 * Reads vCard text into the telephone numbers and warnings of VCardContents. SplitLines cuts the
 * text into numbered physical lines, Unfold joins folded lines and quoted-printable soft breaks
 * into logical lines that keep the number of their first line, and ReadVCards walks those, opening
 * a Card at BEGIN:VCARD and closing it at END:VCARD. Each Card reads only FN, N and TEL, undoing
 * quoted-printable, then the character set, then backslash escapes. At END the card's
 * skipped-property warnings come first, then either its one problem, a missing-name warning, or
 * its numbers.
 */
#include "contacts/vcard_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/charset_conversion.h"
#include "platform/codepage.h"

namespace mervatil {
namespace {

// ASCII letters only; any other byte, UTF-8 bytes included, stays as it is, so SameLetters ignores
// case only for ASCII.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Upper(x) == Upper(y); });
}

bool StartsWithLetters(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameLetters(text.substr(0, prefix.size()), prefix);
}

// Blanks and tabs only; a text of nothing else gives an empty view, e.g. " a\t" gives "a".
std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

struct PhysicalLine {
  std::string_view text;
  std::size_t number;
};

// CRLF, a lone CR and a lone LF each end a line, so "a\r\nb\rc" gives a (1), b (2), c (3); a final
// break adds no empty line, and empty text gives no lines.
std::vector<PhysicalLine> SplitLines(std::string_view text) {
  std::vector<PhysicalLine> lines;
  std::size_t number = 1;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back({text, number});
      break;
    }
    lines.push_back({text.substr(0, end), number++});
    // When the break is the last character, the compared substring is shorter than "\r\n" and
    // unequal, so one character is skipped.
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

// The position of the first c outside double quotes, or npos.
std::size_t FindUnquoted(std::string_view text, char c) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The quote toggles before the test, so a ':' or ';' inside a quoted parameter such as
    // CHARSET="..." is passed over; an unclosed quote hides everything after it.
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == c && !quoted) return i;
  }
  return std::string_view::npos;
}

// Splits at every unquoted separator.
std::vector<std::string_view> SplitUnquoted(std::string_view text, char separator) {
  // Always gives at least one part, so Read may use parts[0]; "a;;b" gives "a", "", "b".
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = FindUnquoted(text, separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool IsQuotedPrintable(std::string_view nameAndParameters) {
  // The name is tested along with the parameters; any part that names quoted-printable counts.
  for (std::string_view parameter : SplitUnquoted(nameAndParameters, ';')) {
    parameter = Trimmed(parameter);
    if (SameLetters(parameter, "QUOTED-PRINTABLE") ||
        SameLetters(parameter, "ENCODING=QUOTED-PRINTABLE"))
      return true;
  }
  return false;
}

struct LogicalLine {
  std::string text;
  std::size_t number;
};

// Joins folded lines (a line that begins with a blank or tab continues the one before, without
// that character) and quoted-printable soft line breaks (a value that ends in "=").
std::vector<LogicalLine> Unfold(const std::vector<PhysicalLine>& lines) {
  std::vector<LogicalLine> logical;
  bool softBreak = false;
  // softBreak carries from the previous logical line; it is tested before folding, so a line
  // joined by a soft break keeps a leading blank.
  for (const PhysicalLine& line : lines) {
    const bool folded = !line.text.empty() && (line.text[0] == ' ' || line.text[0] == '\t');
    if (!logical.empty() && (folded || softBreak)) {
      std::string& text = logical.back().text;
      if (softBreak) {
        // Removing the "=" makes the two halves adjacent, so DecodeQuotedPrintable never sees a
        // bare "=" there.
        text.pop_back();  // the "=" of the soft break
        text += line.text;
      } else {
        text += line.text.substr(1);
      }
    } else {
      logical.push_back({std::string(line.text), line.number});
    }
    // Checked last to first: a long folded value (a photo) must not be scanned for every line.
    const std::string& text = logical.back().text;
    softBreak = false;
    if (!text.empty() && text.back() == '=') {
      // The head before the first unquoted colon holds the parameters; without a colon nothing
      // joins.
      const std::size_t colon = FindUnquoted(text, ':');
      softBreak =
          colon != std::string::npos && IsQuotedPrintable(std::string_view(text).substr(0, colon));
    }
  }
  return logical;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (Upper(c) >= 'A' && Upper(c) <= 'F') return Upper(c) - 'A' + 10;
  return -1;
}

std::optional<std::string> DecodeQuotedPrintable(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '=') {
      out += value[i];
      continue;
    }
    // A "=" needs two more characters: "=41" decodes to 'A', while "=4" at the end or "=G1" fails
    // the whole value.
    if (i + 2 >= value.size()) return std::nullopt;
    const int high = HexValue(value[i + 1]);
    const int low = HexValue(value[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// Backslash escapes of 3.0: \n and \N a line break (a blank in a name), \, \; \\ the character.
std::string Unescape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      // Any other escaped character gives itself, e.g. "\:" gives ":"; a backslash at the very end
      // stays.
      out += Upper(next) == 'N' ? ' ' : next;
    } else {
      out += value[i];
    }
  }
  return out;
}

// Splits a structured value at the separators that are not escaped.
std::vector<std::string> SplitComponents(std::string_view value, char separator) {
  // Starts with one empty part, so an empty value gives one empty component; escapes stay as two
  // characters for Unescape, so "a\;b;c" gives "a\;b" and "c".
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      parts.back() += value.substr(i, 2);
      ++i;
    } else if (value[i] == separator) {
      parts.emplace_back();
    } else {
      parts.back() += value[i];
    }
  }
  return parts;
}

bool IsValidUtf8(std::string_view bytes) {
  return ReplaceInvalidUtf8(bytes) == bytes;
}

// The value as UTF-8; nothing for a character set neither this reader nor the system knows.
std::optional<std::string> ToUtf8(const std::string& bytes, std::string_view charset) {
  // Without CHARSET, valid UTF-8 is kept as it is; otherwise the whole value reads as
  // Windows-1252.
  if (charset.empty()) return IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes);
  if (SameLetters(charset, "UTF-8") || SameLetters(charset, "UTF8") ||
      SameLetters(charset, "US-ASCII") || SameLetters(charset, "ASCII"))
    return ReplaceInvalidUtf8(bytes);
  // Mail programs label Windows-1252 text as Latin-1; its bytes 80 to 9F are no controls there.
  for (const std::string_view single :
       {"ISO-8859-1", "ISO8859-1", "LATIN1", "WINDOWS-1252", "CP1252"}) {
    if (SameLetters(charset, single)) return Cp1252ToUtf8(bytes);
  }
  return ConvertToUtf8(bytes, charset);
}

// The number as written, without the "tel:" of a URI and its parameters (";ext=5555").
std::string WrittenNumber(std::string_view value) {
  value = Trimmed(value);
  // Case is ignored, so "TEL:12 34;ext=5" gives "12 34"; a number without the prefix keeps any
  // ';'.
  if (StartsWithLetters(value, "tel:")) {
    value.remove_prefix(4);
    value = Trimmed(value.substr(0, value.find(';')));
  }
  return std::string(value);
}

std::string JoinNonEmpty(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) {
    // Each part is trimmed and empty ones are skipped, so parts join with exactly one blank
    // between them.
    const std::string_view trimmed = Trimmed(part);
    if (trimmed.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += trimmed;
  }
  return joined;
}

// N is family;given;additional;prefixes;suffixes, each possibly a comma list.
std::string NameFromN(std::string_view value) {
  std::vector<std::string> components = SplitComponents(value, ';');
  // Pads missing components so that index 4 exists; extra components beyond five are dropped.
  components.resize(5);
  std::vector<std::string> ordered;
  // Prefixes, given, additional, family, suffixes: "Doe;John;;Dr.;Jr." gives "Dr. John Doe Jr.".
  for (const int k : {3, 1, 2, 0, 4}) {
    std::vector<std::string> words;
    for (const std::string& word : SplitComponents(components[k], ','))
      words.push_back(Unescape(word));
    ordered.push_back(JoinNonEmpty(words));
  }
  return JoinNonEmpty(ordered);
}

// Collects one card's name and numbers; after the first Fail every later line of the card is
// ignored.
class Card {
 public:
  explicit Card(std::size_t line) : beginLine_(line) {}

  std::size_t BeginLine() const { return beginLine_; }
  const std::optional<VCardWarning>& Problem() const { return problem_; }

  void Read(const LogicalLine& line) {
    if (problem_) return;
    const std::size_t colon = FindUnquoted(line.text, ':');
    if (colon == std::string::npos) return Fail(line.number, "a property without \":\"");
    const std::string_view head = std::string_view(line.text).substr(0, colon);
    const std::string_view rawValue = std::string_view(line.text).substr(colon + 1);
    const std::vector<std::string_view> parts = SplitUnquoted(head, ';');
    std::string_view name = Trimmed(parts[0]);
    // A grouped name such as "item1.TEL" reads as "TEL"; the last dot decides.
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos)
      name.remove_prefix(dot + 1);  // a group name
    const bool fn = SameLetters(name, "FN");
    const bool n = SameLetters(name, "N");
    const bool tel = SameLetters(name, "TEL");
    // Other properties are not decoded, so an unknown encoding in them cannot fail the card.
    if (!fn && !n && !tel) return;

    bool quotedPrintable = false;
    std::string_view charset;
    // A later CHARSET overrides an earlier one; TYPE and other parameters are ignored.
    for (std::size_t k = 1; k < parts.size(); ++k) {
      const std::string_view parameter = Trimmed(parts[k]);
      if (SameLetters(parameter, "QUOTED-PRINTABLE") ||
          SameLetters(parameter, "ENCODING=QUOTED-PRINTABLE")) {
        quotedPrintable = true;
      } else if (StartsWithLetters(parameter, "ENCODING=") &&
                 !SameLetters(parameter, "ENCODING=8BIT") &&
                 !SameLetters(parameter, "ENCODING=7BIT")) {
        // Only 7BIT, 8BIT and quoted-printable are read; ENCODING=B fails the card, e.g. on a TEL.
        return Fail(line.number, "an unknown encoding " + std::string(parameter.substr(9)));
      } else if (StartsWithLetters(parameter, "CHARSET=")) {
        charset = parameter.substr(8);
        if (charset.size() >= 2 && charset.front() == '"' && charset.back() == '"')
          charset = charset.substr(1, charset.size() - 2);
      }
    }
    // Quoted-printable gives bytes in the stated character set, so it is undone before ToUtf8.
    std::string bytes(rawValue);
    if (quotedPrintable) {
      std::optional<std::string> decoded = DecodeQuotedPrintable(rawValue);
      if (!decoded) return Fail(line.number, "a broken quoted-printable value");
      bytes = std::move(*decoded);
    }
    std::optional<std::string> value = ToUtf8(bytes, charset);
    if (!value) {
      // The other properties of the card are as good as ever.
      skipped_.push_back(
          {line.number, "property skipped: an unknown character set " + std::string(charset)});
      return;
    }

    if (fn) {
      // A later FN replaces an earlier one, as a later N does; trimming drops surrounding blanks.
      fullName_ = JoinNonEmpty({Unescape(*value)});
    } else if (n) {
      structuredName_ = NameFromN(*value);
    } else if (std::string number = WrittenNumber(Unescape(*value)); !number.empty()) {
      numbers_.push_back({std::move(number), line.number});
    }
  }

  void AddTo(std::vector<VCardNumber>& out) const {
    // FN wins over N; with neither, the card adds nothing.
    const std::string& name = fullName_.empty() ? structuredName_ : fullName_;
    if (name.empty()) return;
    for (const auto& [number, line] : numbers_) out.push_back({number, name, line});
  }

  const std::vector<VCardWarning>& SkippedProperties() const { return skipped_; }

  // A card with neither numbers nor a name is dropped without a warning.
  bool HasNumbersButNoName() const {
    return !numbers_.empty() && fullName_.empty() && structuredName_.empty();
  }

 private:
  void Fail(std::size_t line, std::string reason) {
    problem_ = VCardWarning{line, "card skipped: " + std::move(reason)};
  }

  std::size_t beginLine_;
  std::optional<VCardWarning> problem_;
  std::string fullName_;
  std::string structuredName_;
  std::vector<std::pair<std::string, std::size_t>> numbers_;  // with their lines
  std::vector<VCardWarning> skipped_;
};

// Whole-line match after trimming, ignoring case, so " begin:vcard" counts.
bool IsLine(std::string_view text, std::string_view expected) {
  return SameLetters(Trimmed(text), expected);
}

}  // namespace

bool LooksLikeVCard(std::string_view text) {
  for (const PhysicalLine& line : SplitLines(text)) {
    // Only the first non-blank physical line decides; lines are not unfolded here.
    if (!Trimmed(line.text).empty()) return IsLine(line.text, "BEGIN:VCARD");
  }
  return false;
}

VCardContents ReadVCards(std::string_view text) {
  VCardContents contents;
  std::optional<Card> card;
  const auto warn = [&](std::size_t line, std::string reason) {
    contents.warnings.push_back({line, std::move(reason)});
  };
  for (const LogicalLine& line : Unfold(SplitLines(text))) {
    // Blank lines are skipped inside cards as well as between them.
    if (Trimmed(line.text).empty()) continue;
    if (IsLine(line.text, "BEGIN:VCARD")) {
      // The open card is dropped with its property warnings, which are never added.
      if (card) warn(card->BeginLine(), "card skipped: no END:VCARD before the next card");
      card.emplace(line.number);
    } else if (!card) {
      warn(line.number, "text outside a card ignored");
    } else if (IsLine(line.text, "END:VCARD")) {
      const auto& skipped = card->SkippedProperties();
      contents.warnings.insert(contents.warnings.end(), skipped.begin(), skipped.end());
      // A card with a problem reports only that problem beside its property warnings, and adds no
      // numbers.
      if (card->Problem()) {
        contents.warnings.push_back(*card->Problem());
      } else if (card->HasNumbersButNoName()) {
        warn(card->BeginLine(), "card skipped: no name (FN or N)");
      } else {
        card->AddTo(contents.numbers);
      }
      card.reset();
    } else {
      card->Read(line);
    }
  }
  // A card still open at the end is dropped the same way.
  if (card) warn(card->BeginLine(), "card skipped: no END:VCARD");
  return contents;
}

}  // namespace mervatil
