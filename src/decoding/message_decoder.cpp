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
//
// The text is handed on in pieces as soon as no later window can reach back into it. Dense runs
// of sequences chain their windows over any length; a window longer than a limit runs through a
// chain of streaming passes, so that working memory does not grow with the input.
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
  // The same in one word: the four characters in the low half (in memory order on this machine),
  // the length in the high half.
  std::array<std::uint64_t, 256> packedForm{};
  std::array<bool, 256> barrier{};
  std::array<std::uint8_t, 256> triggerRow{};  // 0: no pair begins with this byte
  std::vector<std::array<std::uint32_t, 256>> triggerMask;
  // For each substitution: where its trigger pair stands in its byte sequence (first and last
  // place), and how much farther on each side later passes can change the text after one of its
  // deletions.
  std::array<std::size_t, kSubstitutions.size()> firstOffset{};
  std::array<std::size_t, kSubstitutions.size()> lastOffset{};
  std::array<std::size_t, kSubstitutions.size()> reach{};
  // How far before its trigger pair any window can begin.
  std::size_t maxBefore = 0;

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
      std::uint32_t characters = 0;
      std::memcpy(&characters, form[b].data(), 4);
      packedForm[b] = characters | (std::uint64_t{formLength[b]} << 32);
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
    for (std::size_t k = 0; k < kSubstitutions.size(); ++k)
      maxBefore = std::max(maxBefore, lastOffset[k] + reach[k]);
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

// Appends the cells of bytes to work, after a blank when afterBlank: the closing blank of the
// cell before them.
void AppendCells(std::string& work, std::string_view bytes, bool afterBlank) {
  const Tables& t = GetTables();
  const std::size_t old = work.size();
  work.resize(old + 1 + bytes.size() * 10 + 12);
  char* w = work.data() + old;
  if (afterBlank) *w++ = ' ';
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    std::memcpy(w, t.cell[u].data(), 12);
    w += t.cellLength[u];
  }
  work.resize(static_cast<std::size_t>(w - work.data()));
}

// Restores the bytes 128 to 255 and removes the blanks in the first end characters of work, in
// place. Returns the length of the result. A digit run must not continue past end.
std::size_t CompactCells(std::string& work, std::size_t end) {
  std::size_t write = 0;
  for (std::size_t read = 0; read < end;) {
    const char c = work[read];
    if (c == ' ') {
      ++read;
    } else if (IsDigit(c)) {
      std::size_t runEnd = read + 1;
      while (runEnd < end && IsDigit(work[runEnd])) ++runEnd;
      write = RestoreDigitRun(work, read, runEnd, write);
      read = runEnd;
    } else {
      work[write++] = c;
      ++read;
    }
  }
  return write;
}

constexpr std::uint32_t kAllPasses = (1u << kSubstitutions.size()) - 1;

// Decodes the bytes of one window literally (cells, the passes it needs, restoration, blank
// removal) into work. afterBlank: the cell text has a closing blank just before the window.
// Blank cells are left for the caller.
void DecodeWindow(std::string& work, std::string_view bytes, bool afterBlank,
                  std::uint32_t triggered) {
  const Tables& t = GetTables();
  work.clear();
  AppendCells(work, bytes, afterBlank);
  for (std::uint32_t pending = triggered; pending;) {
    const auto k = static_cast<std::size_t>(std::countr_zero(pending));
    pending &= pending - 1;
    const Substitution& s = kSubstitutions[k];
    // After a deletion every later pass may find something across the join.
    if (ReplaceAllInPlace(work, s.pattern, s.replacement, t.anchor[k]) && s.replacement.empty())
      pending = kAllPasses & ~((2u << k) - 1);
  }
  work.resize(CompactCells(work, work.size()));
}

// One ReplaceAll pass over a text that arrives in pieces. It holds back only the end of what it
// has seen that may still begin an occurrence.
class StreamingPass {
 public:
  StreamingPass(std::size_t k) : k_(k) {}

  // Appends to out what is settled after in; final: nothing more follows.
  void Feed(std::string_view in, bool final, std::string& out) {
    const Substitution& s = kSubstitutions[k_];
    const std::size_t anchor = GetTables().anchor[k_];
    held_.append(in);
    std::size_t pos = 0;
    for (std::size_t hit; (hit = FindAnchored(held_, pos, s.pattern, anchor)) != std::string::npos;
         pos = hit + s.pattern.size()) {
      out.append(held_, pos, hit - pos);
      out.append(s.replacement);
    }
    std::size_t settled = held_.size();
    if (!final && settled >= s.pattern.size()) {
      settled = std::max(pos, settled - (s.pattern.size() - 1));
    } else if (!final) {
      settled = pos;
    }
    out.append(held_, pos, settled - pos);
    held_.erase(0, settled);
  }

 private:
  std::size_t k_;
  std::string held_;
};

// The decoded text on its way to the sink. Blank cells become blanks here, as the last step;
// the end of a piece that may begin a blank cell waits for the next piece.
class Output {
 public:
  Output(const DecodedTextSink& sink, std::size_t pieceSize)
      : sink_(sink), pieceSize_(pieceSize), buffer_(pieceSize + 64) {}

  // Room for count more characters and a spare word for four-character copies.
  char* Reserve(std::size_t count) {
    if (used_ + count + 4 > buffer_.size()) {
      Flush(false);
      if (used_ + count + 4 > buffer_.size()) buffer_.resize(used_ + count + 4);
    }
    return buffer_.data() + used_;
  }
  void Commit(std::size_t count) {
    used_ += count;
    if (used_ >= pieceSize_) Flush(false);
  }
  void Append(std::string_view text) {
    std::memcpy(Reserve(text.size()), text.data(), text.size());
    Commit(text.size());
  }

  void Flush(bool final) {
    char* const data = buffer_.data();
    const std::string_view view(data, used_);
    std::size_t write = 0;
    std::size_t read = 0;
    for (std::size_t hit; (hit = view.find(kBlankCell, read)) != std::string_view::npos;) {
      std::memmove(data + write, data + read, hit - read);
      write += hit - read;
      data[write++] = ' ';
      read = hit + kBlankCell.size();
    }
    if (write != read) std::memmove(data + write, data + read, used_ - read);
    write += used_ - read;
    // The pattern cannot overlap itself, so only a proper beginning of it at the very end waits.
    std::size_t held = 0;
    if (!final) {
      for (std::size_t n = std::min(write, kBlankCell.size() - 1); n > 0; --n) {
        if (std::string_view(data + write - n, n) == kBlankCell.substr(0, n)) {
          held = n;
          break;
        }
      }
    }
    if (write > held) sink_(std::string_view(data, write - held));
    std::memmove(data, data + write - held, held);
    used_ = held;
  }

 private:
  const DecodedTextSink& sink_;
  std::size_t pieceSize_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

struct Window {
  std::size_t begin;
  std::size_t end;
  std::uint32_t triggered;
};

// The decoded text, built up byte by byte and handed on as soon as no later window can reach
// back into it.
class Decoder {
 public:
  Decoder(std::string_view bytes, const DecodedTextSink& sink, const DecoderLimits& limits)
      : t_(GetTables()),
        bytes_(bytes),
        data_(reinterpret_cast<const unsigned char*>(bytes.data())),
        limits_{std::max<std::size_t>(limits.wholeWindow, 1),
                std::max<std::size_t>(limits.chunk, 16)},
        out_(sink, limits_.chunk) {}

  void Run() {
    const std::size_t n = bytes_.size();
    for (std::size_t start = 0, stop; start < n; start = stop) {
      stop = std::min(n, start + limits_.chunk);
      Scan(std::max<std::size_t>(start, 1), stop);
      Settle(stop);
    }
    FinishWindows();
    EmitForms(n);
    out_.Flush(true);
  }

 private:
  // The trigger pairs that end at bytes from to to. A barrier byte is in no pair, so pairs never
  // span one.
  void Scan(std::size_t from, std::size_t to) {
    // Locals, so that the loop keeps them in registers rather than reloading them after every
    // store.
    const unsigned char* const data = data_;
    const std::uint8_t* const rowOf = t_.triggerRow.data();
    const std::array<std::uint32_t, 256>* const masks = t_.triggerMask.data();
    std::uint8_t row = rowOf[data[from - 1]];
    for (std::size_t i = from; i < to;) {
      std::uint32_t mask = 0;
      for (; i < to; ++i) {
        if (row && (mask = masks[row][data[i]]) != 0) break;
        row = rowOf[data[i]];
      }
      if (i == to) break;
      AddWindows(i - 1, mask);
      row = rowOf[data[i]];
      ++i;
    }
  }

  // The forms of the bytes from done_ to end, which no window covers.
  void EmitForms(std::size_t end) {
    while (done_ < end) {
      const std::size_t stop = std::min(end, done_ + limits_.chunk);
      char* const start = out_.Reserve(3 * (stop - done_));
      char* w = start;
      const unsigned char* const data = data_;
      const std::uint64_t* const packed = t_.packedForm.data();
      for (std::size_t i = done_; i < stop; ++i) {
        const std::uint64_t form = packed[data[i]];
        std::memcpy(w, &form, 4);
        w += form >> 32;
      }
      done_ = stop;
      out_.Commit(static_cast<std::size_t>(w - start));
    }
  }

  // The trigger pair at bytes at and at + 1: a window for every occurrence that may contain it.
  void AddWindows(std::size_t at, std::uint32_t mask) {
    for (std::size_t k = 0; mask; ++k, mask >>= 1) {
      if (!(mask & 1)) continue;
      const std::size_t reach = MayDelete(k, at) ? t_.reach[k] : 0;
      const std::size_t before = t_.lastOffset[k] + reach;
      // A window stays between the barriers around its pair.
      std::size_t begin = at > before ? at - before : 0;
      for (std::size_t j = at; j > begin; --j) {
        if (t_.barrier[data_[j - 1]]) {
          begin = j;
          break;
        }
      }
      std::size_t end = std::min(
          bytes_.size(), at - t_.firstOffset[k] + kPatternSequences[k].bytes.size() + reach);
      for (std::size_t j = at + 2; j < end; ++j) {
        if (t_.barrier[data_[j]]) {
          end = j;
          break;
        }
      }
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

  // Joins overlapping or touching windows; keeps them sorted by where they begin.
  void MergeWindows() {
    std::sort(windows_.begin(), windows_.end(),
              [](const Window& a, const Window& b) { return a.begin < b.begin; });
    std::size_t kept = 0;
    for (std::size_t w = 0; w < windows_.size();) {
      Window merged = windows_[w];
      for (++w; w < windows_.size() && windows_[w].begin <= merged.end; ++w) {
        merged.end = std::max(merged.end, windows_[w].end);
        merged.triggered |= windows_[w].triggered;
      }
      windows_[kept++] = merged;
    }
    windows_.resize(kept);
  }

  // The pairs that end before byte i are scanned: every window that ends before the earliest
  // place a later window can begin is complete, and so is the text before the first open one.
  void Settle(std::size_t i) {
    if (i < t_.maxBefore + 1) return;
    const std::size_t frontier = i - t_.maxBefore - 1;
    MergeWindows();
    std::size_t w = 0;
    for (; w < windows_.size() && windows_[w].end < frontier; ++w) DecodeGroup(windows_[w]);
    windows_.erase(windows_.begin(), windows_.begin() + static_cast<std::ptrdiff_t>(w));
    EmitForms(windows_.empty() ? frontier : std::min(frontier, windows_.front().begin));
  }

  // The input has ended: all windows are complete.
  void FinishWindows() {
    MergeWindows();
    for (const Window& w : windows_) DecodeGroup(w);
    windows_.clear();
  }

  void DecodeGroup(const Window& w) {
    EmitForms(w.begin);
    const std::string_view bytes = bytes_.substr(w.begin, w.end - w.begin);
    if (bytes.size() <= limits_.wholeWindow) {
      DecodeWindow(work_, bytes, w.begin > 0, w.triggered);
      out_.Append(work_);
    } else {
      StreamWindow(bytes, w.begin > 0, w.triggered);
    }
    done_ = w.end;
  }

  // A long window decoded literally a chunk at a time through a chain of passes. Whether a
  // deletion happens is not known in advance, so every pass after a deleting one runs.
  void StreamWindow(std::string_view bytes, bool afterBlank, std::uint32_t triggered) {
    std::uint32_t passes = triggered;
    for (std::uint32_t m = triggered; m; m &= m - 1) {
      const auto k = static_cast<std::size_t>(std::countr_zero(m));
      if (kSubstitutions[k].replacement.empty()) {
        passes |= kAllPasses & ~((2u << k) - 1);
        break;
      }
    }
    std::vector<StreamingPass> chain;
    for (std::uint32_t m = passes; m; m &= m - 1)
      chain.emplace_back(static_cast<std::size_t>(std::countr_zero(m)));

    std::string text;
    std::string next;
    std::string digits;  // a digit run that may go on in the next chunk
    for (std::size_t from = 0; from < bytes.size();) {
      const std::size_t to = std::min(bytes.size(), from + limits_.chunk);
      const bool final = to == bytes.size();
      text.clear();
      AppendCells(text, bytes.substr(from, to - from), afterBlank && from == 0);
      for (StreamingPass& pass : chain) {
        next.clear();
        pass.Feed(text, final, next);
        text.swap(next);
      }
      text.insert(0, digits);
      std::size_t cut = text.size();
      if (!final) {
        while (cut > 0 && IsDigit(text[cut - 1])) --cut;
      }
      digits.assign(text, cut);
      out_.Append(std::string_view(text.data(), CompactCells(text, cut)));
      from = to;
    }
  }

  const Tables& t_;
  std::string_view bytes_;
  const unsigned char* data_;
  DecoderLimits limits_;
  Output out_;
  std::size_t done_ = 0;         // bytes before it are in the output
  std::vector<Window> windows_;  // not yet decoded
  std::string work_;             // a window's cell text while it is decoded literally
};

}  // namespace

void DecodeMessageBytes(std::string_view bytes, const DecodedTextSink& sink,
                        const DecoderLimits& limits) {
  Decoder(bytes, sink, limits).Run();
}

std::string DecodeMessageBytes(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 4 + 16);
  DecodeMessageBytes(bytes, [&text](std::string_view piece) { text.append(piece); });
  return text;
}

void DecodeMessageFile(const std::filesystem::path& path, const DecodedTextSink& sink) {
  DecodeMessageBytes(ReadFileBytes(path), sink);
}

std::string DecodeMessageFile(const std::filesystem::path& path) {
  return DecodeMessageBytes(ReadFileBytes(path));
}

}  // namespace mervatil
