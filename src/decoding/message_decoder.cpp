// The decoder gives the same text as transcribing the whole file into cells and running every
// replacement pass over it, without doing that work where it cannot change anything.
//
// Every occurrence of a pattern in the cell text contains a known pair of adjacent bytes (its
// trigger). Where no trigger is near, no pass changes the cells, and each cell decodes on its own
// to a fixed short form. Around each trigger a window of bytes, wide enough for every occurrence
// that contains the trigger, is transcribed and run through the passes literally; a deletion
// joins the text on both sides of it, so a later pass may find an occurrence across the join,
// and the window of a deleting pattern reaches as far as such chains of later occurrences can.
// Only the passes whose triggers lie in a window run on it, until a deletion has joined its text.
//
// A barrier byte is a printable byte whose character occurs in no pattern; no occurrence and no
// digit run spans it, so windows end at barriers.
#include "decoding/message_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "decoding/cell_text.h"
#include "decoding/pattern_sequences.h"
#include "decoding/replace_all.h"
#include "decoding/substitution_table.h"
#include "decoding/trigger_pairs.h"
#include "platform/file_io.h"

namespace mervatil {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

struct Tables {
  // The cell of each byte with room to copy twelve characters at once; cellLength says how many
  // count.
  std::array<std::array<char, 12>, 256> cell{};
  std::array<std::uint8_t, 256> cellLength{};
  // For each substitution, the position in its pattern of the character that is rarest in cell
  // texts; the search looks for that character first.
  std::array<std::size_t, kSubstitutions.size()> anchor{};
  // What the cell of a byte becomes when no substitution touches it (at most three characters,
  // stored with a spare fourth so that copying four is always safe).
  std::array<std::array<char, 4>, 256> form{};
  std::array<std::uint8_t, 256> formLength{};
  std::array<bool, 256> barrier{};
  std::array<std::uint8_t, 256> triggerRow{};  // 0: no pair begins with this byte
  std::vector<std::array<std::uint32_t, 256>> triggerMask;
  // For each substitution: where its trigger pair stands in its byte sequence (first and last
  // place), and how much farther on each side later passes can change the text after one of its
  // deletions.
  std::array<std::size_t, kSubstitutions.size()> firstOffset{};
  std::array<std::size_t, kSubstitutions.size()> lastOffset{};
  std::array<std::size_t, kSubstitutions.size()> reach{};

  Tables() {
    for (int b = 0; b < 256; ++b) {
      const std::string c = CellOf(static_cast<unsigned char>(b));
      std::memcpy(cell[b].data(), c.data(), c.size());
      cellLength[b] = static_cast<std::uint8_t>(c.size());
      std::string f;
      if (b < 32) {
        f = std::to_string(b);
      } else if (b == ' ') {
        f = " ";
      } else if (IsDigit(static_cast<char>(b))) {
        f = {'`', static_cast<char>(b), '\xB4'};
      } else {
        f = std::string(1, static_cast<char>(b));
      }
      std::memcpy(form[b].data(), f.data(), f.size());
      formLength[b] = static_cast<std::uint8_t>(f.size());
    }

    std::array<std::size_t, 256> frequency{};
    for (int b = 0; b < 256; ++b)
      for (std::size_t i = 0; i < cellLength[b]; ++i)
        ++frequency[static_cast<unsigned char>(cell[b][i])];
    for (std::size_t k = 0; k < kSubstitutions.size(); ++k) {
      const std::string_view p = kSubstitutions[k].pattern;
      for (std::size_t i = 1; i < p.size(); ++i) {
        if (frequency[static_cast<unsigned char>(p[i])] <
            frequency[static_cast<unsigned char>(p[anchor[k]])])
          anchor[k] = i;
      }
    }

    std::array<bool, 256> used{};
    for (const Substitution& s : kSubstitutions)
      for (const char c : s.pattern) used[static_cast<unsigned char>(c)] = true;
    for (const char c : kBlankCell) used[static_cast<unsigned char>(c)] = true;
    for (int b = 33; b < 128; ++b) barrier[b] = !IsDigit(static_cast<char>(b)) && !used[b];

    triggerMask.emplace_back();  // row 0 stays empty
    for (const TriggerPair& p : kTriggerPairs) {
      if (triggerRow[p.first] == 0) {
        triggerRow[p.first] = static_cast<std::uint8_t>(triggerMask.size());
        triggerMask.emplace_back();
      }
      triggerMask[triggerRow[p.first]][p.second] |= 1u << p.substitution;
      const std::string_view sequence = kPatternSequences[p.substitution].bytes;
      firstOffset[p.substitution] = sequence.size();
      for (std::size_t o = 0; o + 1 < sequence.size(); ++o) {
        if (static_cast<unsigned char>(sequence[o]) == p.first &&
            static_cast<unsigned char>(sequence[o + 1]) == p.second) {
          firstOffset[p.substitution] = std::min(firstOffset[p.substitution], o);
          lastOffset[p.substitution] = o;
        }
      }
    }

    // A later occurrence across a join lies within its own length of the join; if it is
    // deleted too, the next one lies within its length of that join, and so on.
    for (std::size_t k = 0; k < kSubstitutions.size(); ++k) {
      if (!kSubstitutions[k].replacement.empty()) continue;
      std::size_t longestReplaced = 0;
      for (std::size_t j = k + 1; j < kSubstitutions.size(); ++j) {
        const std::size_t length = kPatternSequences[j].bytes.size();
        if (kSubstitutions[j].replacement.empty()) {
          reach[k] += length;
        } else {
          longestReplaced = std::max(longestReplaced, length);
        }
      }
      reach[k] += longestReplaced;
    }
  }
};

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

// The first occurrence of pattern in text at or after from, found through the character at
// anchor, or npos.
std::size_t FindAnchored(std::string_view text, std::size_t from, std::string_view pattern,
                         std::size_t anchor) {
  const char a = pattern[anchor];
  const std::size_t tail = pattern.size() - anchor;
  for (std::size_t at = from + anchor; at + tail <= text.size(); ++at) {
    const void* found = std::memchr(text.data() + at, a, text.size() - tail + 1 - at);
    if (!found) break;
    at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (std::memcmp(text.data() + at - anchor, pattern.data(), pattern.size()) == 0)
      return at - anchor;
  }
  return std::string_view::npos;
}

// ReplaceAll over the whole text in place. Returns whether anything was replaced.
bool ReplaceAllInPlace(std::string& text, std::string_view pattern, std::string_view replacement,
                       std::size_t anchor) {
  thread_local std::vector<std::size_t> hits;
  hits.clear();
  const std::string_view view(text);
  for (std::size_t from = 0, hit;
       (hit = FindAnchored(view, from, pattern, anchor)) != std::string_view::npos;
       from = hit + pattern.size()) {
    hits.push_back(hit);
  }
  if (hits.empty()) return false;

  const std::size_t oldSize = text.size();
  if (replacement.size() <= pattern.size()) {
    std::size_t write = hits.front();
    for (std::size_t i = 0; i < hits.size(); ++i) {
      std::memcpy(&text[write], replacement.data(), replacement.size());
      write += replacement.size();
      const std::size_t from = hits[i] + pattern.size();
      const std::size_t to = i + 1 < hits.size() ? hits[i + 1] : oldSize;
      std::memmove(&text[write], &text[from], to - from);
      write += to - from;
    }
    text.resize(write);
  } else {
    const std::size_t growth = replacement.size() - pattern.size();
    text.resize(oldSize + hits.size() * growth);
    std::size_t end = text.size();
    std::size_t sourceEnd = oldSize;
    for (std::size_t i = hits.size(); i-- > 0;) {
      const std::size_t from = hits[i] + pattern.size();
      const std::size_t length = sourceEnd - from;
      end -= length;
      std::memmove(&text[end], &text[from], length);
      end -= replacement.size();
      std::memcpy(&text[end], replacement.data(), replacement.size());
      sourceEnd = hits[i];
    }
  }
  return true;
}

// Runs the 128 restoration passes over one maximal run of digits, writing the result at write
// (never behind the run's start). Returns the new write position.
std::size_t RestoreDigitRun(std::string& text, std::size_t begin, std::size_t end,
                            std::size_t write) {
  const std::size_t length = end - begin;
  if (length == 3) {
    const int value =
        (text[begin] - '0') * 100 + (text[begin + 1] - '0') * 10 + (text[begin + 2] - '0');
    if (value >= 128 && value <= 255) {
      text[write] = static_cast<char>(value);
      return write + 1;
    }
  }
  if (length <= 3) {
    std::memmove(&text[write], &text[begin], length);
    return write + length;
  }
  // Longer runs do not come from single cells; the order of the passes matters in them.
  std::string run = text.substr(begin, length);
  for (int b = 128; b < 256; ++b)
    run = ReplaceAll(run, std::to_string(b), std::string(1, static_cast<char>(b)));
  std::memcpy(&text[write], run.data(), run.size());
  return write + run.size();
}

// Decodes the bytes of one window literally (cells, the passes it needs, restoration, blank
// removal) into work. afterBlank: the cell text has a closing blank just before the window.
// Blank cells are left for the caller.
void DecodeWindow(std::string& work, std::string_view bytes, bool afterBlank,
                  std::uint32_t triggered) {
  const Tables& t = GetTables();
  work.resize(1 + bytes.size() * 10 + 12);
  char* w = work.data();
  if (afterBlank) *w++ = ' ';
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    std::memcpy(w, t.cell[u].data(), 12);
    w += t.cellLength[u];
  }
  work.resize(static_cast<std::size_t>(w - work.data()));

  constexpr std::uint32_t kAll = (1u << kSubstitutions.size()) - 1;
  for (std::uint32_t pending = triggered; pending;) {
    const auto k = static_cast<std::size_t>(std::countr_zero(pending));
    pending &= pending - 1;
    const Substitution& s = kSubstitutions[k];
    // After a deletion every later pass may find something across the join.
    if (ReplaceAllInPlace(work, s.pattern, s.replacement, t.anchor[k]) && s.replacement.empty())
      pending = kAll & ~((2u << k) - 1);
  }

  std::size_t write = 0;
  for (std::size_t read = 0; read < work.size();) {
    const char c = work[read];
    if (c == ' ') {
      ++read;
    } else if (IsDigit(c)) {
      std::size_t end = read + 1;
      while (end < work.size() && IsDigit(work[end])) ++end;
      write = RestoreDigitRun(work, read, end, write);
      read = end;
    } else {
      work[write++] = c;
      ++read;
    }
  }
  work.resize(write);
}

struct Window {
  std::size_t begin;
  std::size_t end;
  std::uint32_t triggered;
};

// The decoded text, without the return of blank cells, built up byte by byte.
class Decoder {
 public:
  explicit Decoder(std::string_view bytes)
      : t_(GetTables()),
        bytes_(bytes),
        data_(reinterpret_cast<const unsigned char*>(bytes.data())) {}

  std::string Run() {
    const std::size_t n = bytes_.size();
    // Locals in the loop: stores through char pointers would otherwise force the members to be
    // reloaded after every character.
    std::size_t write = 0;
    std::size_t pieceStart = 0;
    // Most bytes decode to one character, control bytes to two and digits to three.
    out_.resize(n + n / 4 + 3 * kChunk + 4);
    char* out = out_.data();
    for (std::size_t i = 0; i < n; ++i) {
      if (i % kChunk == 0) {
        write_ = write;
        Reserve(3 * kChunk);
        out = out_.data();
      }
      const unsigned char b = data_[i];
      if (t_.barrier[b]) {
        if (!windows_.empty()) {
          write_ = write;
          FinishPiece(i);
          write = write_;
          out = out_.data();
        }
        out[write++] = static_cast<char>(b);
        pieceStart = pieceStart_ = i + 1;
        pieceOut_ = write;
        continue;
      }
      if (i > pieceStart) {
        if (const std::uint8_t row = t_.triggerRow[data_[i - 1]]) {
          if (const std::uint32_t mask = t_.triggerMask[row][b]) AddWindows(i - 1, mask);
        }
      }
      std::memcpy(out + write, t_.form[b].data(), 4);
      write += t_.formLength[b];
    }
    write_ = write;
    if (!windows_.empty()) FinishPiece(n);
    out_.resize(write_);
    return std::move(out_);
  }

 private:
  static constexpr std::size_t kChunk = 4096;

  // Room for extra more characters, plus a spare word for the four-character copies.
  void Reserve(std::size_t extra) {
    const std::size_t needed = write_ + extra + 4;
    if (out_.size() < needed) out_.resize(std::max(needed, out_.size() + out_.size() / 2));
  }

  std::size_t EmitForms(std::size_t from, std::size_t to, std::size_t write) {
    for (std::size_t i = from; i < to; ++i) {
      std::memcpy(&out_[write], t_.form[data_[i]].data(), 4);
      write += t_.formLength[data_[i]];
    }
    return write;
  }

  // The trigger pair at bytes at and at + 1: a window for every occurrence that may contain it.
  void AddWindows(std::size_t at, std::uint32_t mask) {
    for (std::size_t k = 0; mask; ++k, mask >>= 1) {
      if (!(mask & 1)) continue;
      const std::size_t reach = MayDelete(k, at) ? t_.reach[k] : 0;
      const std::size_t before = t_.lastOffset[k] + reach;
      const std::size_t begin = at - pieceStart_ > before ? at - before : pieceStart_;
      const std::size_t end = at - t_.firstOffset[k] + kPatternSequences[k].bytes.size() + reach;
      windows_.push_back({begin, end, 1u << k});
    }
  }

  // Whether the bytes around the trigger pair at at are those of a deleted sequence (its first
  // byte aside, which may vary), so that the cell text holds an occurrence to delete.
  bool MayDelete(std::size_t k, std::size_t at) const {
    if (!kSubstitutions[k].replacement.empty()) return false;
    const std::string_view sequence = kPatternSequences[k].bytes;
    for (std::size_t o = t_.firstOffset[k]; o <= t_.lastOffset[k]; ++o) {
      if (o > at || at - o + sequence.size() > bytes_.size()) continue;
      if (bytes_.substr(at - o + 1, sequence.size() - 1) == sequence.substr(1)) return true;
    }
    return false;
  }

  // The current piece ends before byte end: its windows replace the forms emitted so far.
  void FinishPiece(std::size_t end) {
    if (windows_.empty()) return;
    std::sort(windows_.begin(), windows_.end(),
              [](const Window& a, const Window& b) { return a.begin < b.begin; });
    std::size_t write = pieceOut_;
    std::size_t done = pieceStart_;
    for (std::size_t w = 0; w < windows_.size();) {
      Window merged = windows_[w];
      for (++w; w < windows_.size() && windows_[w].begin <= merged.end; ++w) {
        merged.end = std::max(merged.end, windows_[w].end);
        merged.triggered |= windows_[w].triggered;
      }
      merged.end = std::min(merged.end, end);
      write = EmitForms(done, merged.begin, write);
      DecodeWindow(work_, bytes_.substr(merged.begin, merged.end - merged.begin), merged.begin > 0,
                   merged.triggered);
      write_ = write;
      Reserve(work_.size() + 3 * (end - merged.end) + 3 * kChunk);
      std::memcpy(&out_[write], work_.data(), work_.size());
      write += work_.size();
      done = merged.end;
    }
    write_ = EmitForms(done, end, write);
    windows_.clear();
  }

  const Tables& t_;
  std::string_view bytes_;
  const unsigned char* data_;
  std::string out_;
  std::size_t write_ = 0;
  std::size_t pieceStart_ = 0;   // first byte after the last barrier
  std::size_t pieceOut_ = 0;     // where the decoded text of that byte begins
  std::vector<Window> windows_;  // of the current piece
  std::string work_;             // a window's cell text while it is decoded literally
};

// Every blank cell becomes one blank again. The pattern cannot overlap itself, so replacing
// blank cells early (as the fast path does) and the rest here gives the same text.
void RestoreBlanks(std::string& text) {
  const std::string_view view(text);
  std::size_t hit = view.find(kBlankCell);
  if (hit == std::string_view::npos) return;
  std::size_t write = hit;
  std::size_t read = hit;
  do {
    std::memmove(&text[write], &text[read], hit - read);
    write += hit - read;
    text[write++] = ' ';
    read = hit + kBlankCell.size();
  } while ((hit = view.find(kBlankCell, read)) != std::string_view::npos);
  std::memmove(&text[write], &text[read], text.size() - read);
  text.resize(write + text.size() - read);
}

}  // namespace

std::string DecodeMessageBytes(std::string_view bytes) {
  std::string text = Decoder(bytes).Run();
  RestoreBlanks(text);
  return text;
}

std::string DecodeMessageFile(const std::filesystem::path& path) {
  return DecodeMessageBytes(ReadFileBytes(path));
}

}  // namespace mervatil
