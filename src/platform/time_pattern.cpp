/*
 * Turns a strftime format or a Windows picture into a TimePattern of field and text pieces.
 * TimeTextRule keeps that pattern only if Windows-1252 can write it and it reads back; otherwise
 * it keeps HH:MM:SS. Format and Parse then walk the same pieces, one writing two-digit numbers,
 * names and separators, the other matching them over a text.
 */
#include "platform/time_pattern.h"

#include <cstdio>

#include "platform/codepage.h"

namespace mervatil {
namespace {

using Field = TimePattern::Field;
using Piece = TimePattern::Piece;

// Neighbouring text merges into one piece, so "%H h %M" yields a single " h " piece rather than
// one piece per character. An empty text adds nothing.
void AddText(std::vector<Piece>& pieces, std::string_view text) {
  if (text.empty()) return;
  if (!pieces.empty() && pieces.back().field == Field::Text) {
    pieces.back().text += text;
  } else {
    pieces.push_back({Field::Text, std::string(text)});
  }
}

void AddField(std::vector<Piece>& pieces, Field field) {
  pieces.push_back({field, {}});
}

std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Reads format left to right into pieces. nested marks the expansion of %T, %R or %r, and inside
// it %r fails, so the expansion cannot recurse. A trailing lone % or any conversion that is not a
// time-of-day field or a literal gives false.
bool ReadStrftime(std::string_view format, std::string_view ampmFormat, bool nested,
                  std::vector<Piece>& pieces, bool& smallDayPeriod) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      AddText(pieces, format.substr(i, 1));
      continue;
    }
    // Flags, a width and the E and O modifiers change nothing the program writes.
    ++i;
    while (i < format.size() &&
           std::string_view("_-0^#EO123456789").find(format[i]) != std::string_view::npos)
      ++i;
    if (i == format.size()) return false;
    switch (format[i]) {
      case 'H':
      case 'k':
        AddField(pieces, Field::Hour24);
        break;
      case 'I':
      case 'l':
        AddField(pieces, Field::Hour12);
        break;
      case 'M':
        AddField(pieces, Field::Minute);
        break;
      case 'S':
        AddField(pieces, Field::Second);
        break;
      // %P sets smallDayPeriod, which lowers both names for the whole pattern, even where %p
      // appears too.
      case 'P':
        smallDayPeriod = true;
        [[fallthrough]];
      case 'p':
        AddField(pieces, Field::DayPeriod);
        break;
      case 'T':
        if (!ReadStrftime("%H:%M:%S", {}, true, pieces, smallDayPeriod)) return false;
        break;
      case 'R':
        if (!ReadStrftime("%H:%M", {}, true, pieces, smallDayPeriod)) return false;
        break;
      case 'r':
        // %r reads ampmFormat with an empty ampmFormat of its own. If ampmFormat itself holds %r,
        // the nested read fails instead of looping.
        if (nested || !ReadStrftime(ampmFormat, {}, true, pieces, smallDayPeriod)) return false;
        break;
      case '%':
        AddText(pieces, "%");
        break;
      case 'n':
        AddText(pieces, "\n");
        break;
      case 't':
        AddText(pieces, "\t");
        break;
      default:
        return false;
    }
  }
  return true;
}

// The first character of a UTF-8 text.
std::string FirstCharacter(const std::string& text) {
  // Starts past the lead byte and skips continuation bytes, so for "ä..." end becomes 2. An empty
  // text gives an empty one.
  std::size_t end = text.empty() ? 0 : 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(0, end);
}

bool HasField(const std::vector<Piece>& pieces, Field field) {
  for (const Piece& piece : pieces) {
    if (piece.field == field) return true;
  }
  return false;
}

// UTF-8 as Windows-1252, or nothing when a character has no form there.
std::optional<std::string> InCp1252(const std::string& utf8) {
  // A text counts only when converting it back gives exactly the same UTF-8.
  std::string bytes = Utf8ToCp1252(utf8);
  if (Cp1252ToUtf8(bytes) != utf8) return std::nullopt;
  return bytes;
}

const std::vector<Piece>& TwentyFourHourPieces() {
  static const std::vector<Piece> pieces = {{Field::Hour24, {}},
                                            {Field::Text, ":"},
                                            {Field::Minute, {}},
                                            {Field::Text, ":"},
                                            {Field::Second, {}}};
  return pieces;
}

void AppendNumber(std::string& out, int value) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", value);
  out += digits;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // An empty prefix never matches. Parse deals with names that are both empty on its own.
  if (prefix.empty() || text.size() < prefix.size()) return false;
  return AsciiLower(std::string(text.substr(0, prefix.size()))) == AsciiLower(std::string(prefix));
}

// One or two digits at position at.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at) {
  // Reads at most two digits and leaves at just past them. In "7:05" from 0 it gives 7 and stops
  // at the colon; "123" gives 12 with at on the 3.
  int value = 0;
  std::size_t digits = 0;
  while (digits < 2 && at < text.size() && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TimePattern> PatternOfStrftimeFormat(std::string_view format,
                                                   std::string_view ampmFormat,
                                                   const std::string& am, const std::string& pm) {
  TimePattern pattern;
  bool smallDayPeriod = false;
  if (!ReadStrftime(format, ampmFormat, false, pattern.pieces, smallDayPeriod)) return std::nullopt;
  pattern.am = smallDayPeriod ? AsciiLower(am) : am;
  pattern.pm = smallDayPeriod ? AsciiLower(pm) : pm;
  return pattern;
}

std::optional<TimePattern> PatternOfWindowsPicture(std::string_view picture, const std::string& am,
                                                   const std::string& pm) {
  TimePattern pattern;
  pattern.am = am;
  pattern.pm = pm;
  std::vector<Piece>& pieces = pattern.pieces;
  for (std::size_t i = 0; i < picture.size();) {
    const char c = picture[i];
    if (c == '\'') {
      // Quoted text; two quotes in a row are one quote.
      const std::size_t end = picture.find('\'', i + 1);
      // With no closing quote, the rest of the picture becomes text and the loop ends.
      const std::string_view quoted = picture.substr(
          i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
      AddText(pieces, quoted.empty() && end != std::string_view::npos ? "'" : quoted);
      i = end == std::string_view::npos ? picture.size() : end + 1;
      continue;
    }
    // A repeated letter counts once, so "hh" and "h" both give Hour12. Any other character keeps
    // its whole run as one text.
    std::size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    switch (c) {
      case 'h':
        AddField(pieces, Field::Hour12);
        break;
      case 'H':
        AddField(pieces, Field::Hour24);
        break;
      case 'm':
        AddField(pieces, Field::Minute);
        break;
      case 's':
        AddField(pieces, Field::Second);
        break;
      case 't':
        AddField(pieces, Field::DayPeriod);
        // A single t shows only the first character of each name: "AM" and "PM" become "A" and
        // "P".
        if (run == 1) {
          pattern.am = FirstCharacter(am);
          pattern.pm = FirstCharacter(pm);
        }
        break;
      default:
        AddText(pieces, picture.substr(i, run));
        break;
    }
    i += run;
  }
  return pattern;
}

// Starts from the 24-hour default and returns early, keeping it, at each reason the pattern cannot
// serve. The members are replaced only at the end, all together.
TimeTextRule::TimeTextRule(const std::optional<TimePattern>& pattern)
    : pieces_(TwentyFourHourPieces()) {
  if (!pattern) return;
  const std::vector<Piece>& pieces = pattern->pieces;
  const bool twelveHours = HasField(pieces, Field::Hour12);
  if (!twelveHours && !HasField(pieces, Field::Hour24)) return;
  std::vector<Piece> converted;
  for (const Piece& piece : pieces) {
    if (piece.field != Field::Text) {
      converted.push_back(piece);
    } else if (const auto text = InCp1252(piece.text)) {
      converted.push_back({Field::Text, *text});
    } else {
      // One separator that Windows-1252 cannot write rejects the whole pattern.
      return;
    }
  }
  std::string am;
  std::string pm;
  // Names are needed when they are written or when a 12-hour clock must tell the halves apart.
  // Otherwise am_ and pm_ stay empty.
  if (HasField(pieces, Field::DayPeriod) || twelveHours) {
    const auto amBytes = InCp1252(pattern->am);
    const auto pmBytes = InCp1252(pattern->pm);
    if (!amBytes || !pmBytes) return;
    // A 12-hour clock reads back only with two names that tell the halves of the day apart.
    if (twelveHours &&
        (amBytes->empty() || pmBytes->empty() || AsciiLower(*amBytes) == AsciiLower(*pmBytes) ||
         !HasField(pieces, Field::DayPeriod)))
      return;
    am = *amBytes;
    pm = *pmBytes;
  }
  pieces_ = std::move(converted);
  am_ = std::move(am);
  pm_ = std::move(pm);
}

std::string TimeTextRule::Format(const LocalDateTime& value) const {
  std::string out;
  for (const Piece& piece : pieces_) {
    switch (piece.field) {
      case Field::Text:
        out += piece.text;
        break;
      case Field::Hour24:
        AppendNumber(out, value.hour);
        break;
      case Field::Hour12:
        // Hours 0 and 12 both show 12, and 13 shows 01: a 12-hour clock has no 0.
        AppendNumber(out, value.hour % 12 == 0 ? 12 : value.hour % 12);
        break;
      case Field::Minute:
        AppendNumber(out, value.minute);
        break;
      case Field::Second:
        AppendNumber(out, value.second);
        break;
      case Field::DayPeriod:
        out += value.hour < 12 ? am_ : pm_;
        break;
    }
  }
  return out;
}

std::string TimeTextRule::FormatWithoutSeconds(const LocalDateTime& value) const {
  // Works on a copy, so the rule itself keeps its seconds. Only the first Second piece is removed.
  TimeTextRule shorter = *this;
  std::vector<Piece>& pieces = shorter.pieces_;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].field != Field::Second) continue;
    // The separator in front of the seconds goes with them; for seconds that come first, the
    // one after them.
    std::size_t from = i;
    std::size_t to = i + 1;
    // For "HH:MM:SS" the ":" before the seconds goes, leaving "HH:MM". For a pattern that starts
    // with seconds, the text after them goes.
    if (i > 0 && pieces[i - 1].field == Field::Text) {
      from = i - 1;
    } else if (to < pieces.size() && pieces[to].field == Field::Text) {
      ++to;
    }
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(from),
                 pieces.begin() + static_cast<std::ptrdiff_t>(to));
    break;
  }
  return shorter.Format(value);
}

std::optional<LocalDateTime> TimeTextRule::Parse(std::string_view text) const {
  // hour starts at -1, so a text that read no hour fails the final range check. Minute and second
  // default to 0.
  std::size_t at = 0;
  int hour = -1;
  int minute = 0;
  int second = 0;
  bool afternoon = false;
  bool twelveHours = false;
  for (const Piece& piece : pieces_) {
    if (piece.field == Field::Text) {
      // substr stops at the text's end, so a text too short for the separator differs from it and
      // fails.
      if (text.substr(at, piece.text.size()) != piece.text) return std::nullopt;
      at += piece.text.size();
      continue;
    }
    if (piece.field == Field::DayPeriod) {
      const std::string_view rest = text.substr(at);
      // The longer name first, should one begin with the other.
      const bool pmFirst = pm_.size() >= am_.size();
      const std::string& longer = pmFirst ? pm_ : am_;
      const std::string& shorter = pmFirst ? am_ : pm_;
      if (StartsWithIgnoringCase(rest, longer)) {
        afternoon = pmFirst;
        at += longer.size();
      } else if (StartsWithIgnoringCase(rest, shorter)) {
        afternoon = !pmFirst;
        at += shorter.size();
      } else if (!(am_.empty() && pm_.empty())) {
        return std::nullopt;
      }
      continue;
    }
    const std::optional<int> number = ReadNumber(text, at);
    if (!number) return std::nullopt;
    switch (piece.field) {
      case Field::Hour24:
        hour = *number;
        twelveHours = false;
        break;
      case Field::Hour12:
        hour = *number;
        twelveHours = true;
        break;
      case Field::Minute:
        minute = *number;
        break;
      default:
        second = *number;
        break;
    }
  }
  if (at != text.size()) return std::nullopt;
  if (twelveHours) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12 AM becomes 0 and 12 PM stays 12, since 12 % 12 is 0 and 12 is added only in the
    // afternoon. 3 PM becomes 15.
    hour = hour % 12 + (afternoon ? 12 : 0);
  }
  if (hour < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return LocalDateTime{0, 0, 0, hour, minute, second};
}

}  // namespace mervatil
