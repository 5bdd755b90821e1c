// The decoder gives the same text as transcribing the whole file into cells and running every
// replacement pass over it, without doing that work where it cannot change anything.
//
// A "barrier" byte is a printable byte whose character occurs in no pattern, no blank cell and no
// digit run; no pass can match across its character, so the text between two barriers (a piece)
// can be decoded on its own. A piece in which no pattern occurs passes the substitutions
// unchanged, and its cells then decode one by one to fixed short forms. Every occurrence of a
// pattern in the cell text contains a known pair of adjacent bytes (its trigger); only pieces
// holding a trigger are transcribed into cells and run through the passes, and only through the
// passes whose triggers they hold, until a deletion joins two parts of the text, after which every
// later pass may find something new and runs.
#include "decoding/message_decoder.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "decoding/cell_text.h"
#include "decoding/replace_all.h"
#include "decoding/substitution_table.h"
#include "platform/file_io.h"

namespace mervatil {
namespace {

struct TriggerPair {
  unsigned char first;
  unsigned char second;
  int substitution;  // index into kSubstitutions
};

// For each substitution a pair of adjacent bytes that every occurrence of its pattern in a cell
// text covers: two cells whose characters appear side by side in the pattern and can come from
// no other bytes.
constexpr TriggerPair kTriggerPairs[] = {
    {0x68, 0x3C, 0},  {0x8E, 0x8D, 1},  {0x8E, 0x8D, 2},  {0x29, 0x34, 3},  {0x25, 0x3A, 4},
    {0x25, 0x3A, 5},  {0x91, 0x30, 6},  {0x91, 0x34, 7},  {0x91, 0x38, 8},  {0x91, 0x3C, 9},
    {0x00, 0x81, 10}, {0x00, 0x81, 11}, {0x89, 0x14, 12}, {0xE0, 0x00, 13}, {0xE0, 0x00, 14},
    {0xE0, 0x00, 15}, {0x1E, 0x3A, 16}, {0xA0, 0x05, 17}, {0x02, 0x0F, 18}, {0xA2, 0x56, 19},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Tables {
  std::array<std::string, 256> cell;
  // What the cell of a byte becomes when no substitution touches it (at most three characters,
  // stored with a spare fourth so that copying four is always safe).
  std::array<std::array<char, 4>, 256> form{};
  std::array<std::uint8_t, 256> formLength{};
  std::array<bool, 256> barrier{};
  std::array<std::uint8_t, 256> triggerRow{};  // 0: no pair begins with this byte
  std::vector<std::array<std::uint32_t, 256>> triggerMask;

  Tables() {
    for (int b = 0; b < 256; ++b) {
      cell[b] = CellOf(static_cast<unsigned char>(b));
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
    }
  }
};

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

// ReplaceAll over text[base, end) in place. Returns whether anything was replaced.
bool ReplaceAllInPlace(std::string& text, std::size_t base, std::string_view pattern,
                       std::string_view replacement) {
  thread_local std::vector<std::size_t> hits;
  hits.clear();
  const std::string_view view(text);
  for (std::size_t from = base, hit; (hit = view.find(pattern, from)) != std::string_view::npos;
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

// Decodes one piece literally (cells, the passes it needs, restoration, blank removal) into
// text[base, ...) and returns the end of its decoded text. Blank cells are left for the caller.
std::size_t DecodePiece(std::string& text, std::size_t base, std::string_view bytes,
                        bool afterBarrier, bool beforeBarrier, std::uint32_t triggered) {
  const Tables& t = GetTables();
  text.resize(base);
  if (afterBarrier) text += ' ';  // the closing blank of the barrier's cell
  for (const char b : bytes) text += t.cell[static_cast<unsigned char>(b)];
  if (beforeBarrier) text += "  ";  // the leading blanks of the barrier's cell

  bool joined = false;
  for (std::size_t k = 0; k < kSubstitutions.size(); ++k) {
    if (!joined && !(triggered & (1u << k))) continue;
    const Substitution& s = kSubstitutions[k];
    if (ReplaceAllInPlace(text, base, s.pattern, s.replacement) && s.replacement.empty())
      joined = true;
  }

  std::size_t write = base;
  for (std::size_t read = base; read < text.size();) {
    const char c = text[read];
    if (c == ' ') {
      ++read;
    } else if (IsDigit(c)) {
      std::size_t end = read + 1;
      while (end < text.size() && IsDigit(text[end])) ++end;
      write = RestoreDigitRun(text, read, end, write);
      read = end;
    } else {
      text[write++] = c;
      ++read;
    }
  }
  return write;
}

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
  const Tables& t = GetTables();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  constexpr std::size_t kChunk = 4096;

  std::string out;
  std::size_t write = 0;
  std::size_t pieceStart = 0;  // first byte of the current piece
  std::size_t pieceOut = 0;    // where its decoded text begins
  std::uint32_t triggered = 0;

  for (std::size_t i = 0; i < n; ++i) {
    if (i % kChunk == 0 && out.size() < write + 3 * kChunk + 4)
      out.resize(std::max(write + 3 * kChunk + 4, out.size() + out.size() / 2));
    const unsigned char b = data[i];
    if (t.barrier[b]) {
      if (triggered) {
        write = DecodePiece(out, pieceOut, bytes.substr(pieceStart, i - pieceStart),
                            pieceStart > 0, true, triggered);
        out.resize(std::max(out.size(), write + 3 * kChunk + 4));
        triggered = 0;
      }
      out[write++] = static_cast<char>(b);
      pieceStart = i + 1;
      pieceOut = write;
      continue;
    }
    if (i > pieceStart) {
      const std::uint8_t row = t.triggerRow[data[i - 1]];
      if (row) triggered |= t.triggerMask[row][b];
    }
    std::memcpy(&out[write], t.form[b].data(), 4);
    write += t.formLength[b];
  }
  if (triggered) {
    write = DecodePiece(out, pieceOut, bytes.substr(pieceStart), pieceStart > 0, false, triggered);
  }
  out.resize(write);
  RestoreBlanks(out);
  return out;
}

std::string DecodeMessageFile(const std::filesystem::path& path) {
  return DecodeMessageBytes(ReadFileBytes(path));
}

}  // namespace mervatil
