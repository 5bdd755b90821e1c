/*
 * Builds byte strings for decoder tests from the recognised sequences in kPatternSequences.
 * PatternDenseBytes takes every choice from the caller's generator, so the same generator state
 * gives the same string. PatternSoupBytes and MessageLikeBytes seed their own generator from the
 * given number and append pieces until size is reached, then cut to exactly size bytes.
 * RandomBytes is plain noise of random length.
 */
#include "generated_input.h"

#include "decoding/pattern_sequences.h"
#include "hex.h"

namespace mervatil::testing {

std::string PatternDenseBytes(std::mt19937& random) {
  const auto& patterns = kPatternSequences;
  static const std::string specials =
      Hex("00 0F 10 15 20 41 4B 68 81 8C 91 A0 DD E0 FF") + "B*L*A*N*K`\xB4" + "0123456789";
  // pick(n) returns an index from 0 to n-1, uniformly.
  const auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  std::string bytes;
  // 0 to 12 pieces, so the result can be empty.
  const std::size_t pieces = pick(13);
  for (std::size_t i = 0; i < pieces; ++i) {
    const std::string p(patterns[pick(patterns.size())].bytes);
    // Of seven equal choices, cases 0 and 1 both append the whole sequence, and 5 and 6 both fall
    // to the random filler below.
    switch (pick(7)) {
      case 0:
      case 1:
        bytes += p;
        break;
      case 2: {  // a cut piece
        // from may equal the size and the length may be 0, so a cut piece can be empty.
        const std::size_t from = pick(p.size() + 1);
        bytes += p.substr(from, pick(p.size() - from + 1));
        break;
      }
      case 3:  // another first byte, as bytes 15/DD or the cells ending in 0 allow
        bytes += specials[pick(specials.size())] + p.substr(1);
        break;
      case 4: {  // a deleted sequence inside, which joins the two halves again
        static const std::size_t deleted[] = {0, 16, 17, 18, 19};
        // One of five fixed sequences is spliced in at a random point of p, possibly at either
        // end.
        const std::string_view inner = patterns[deleted[pick(5)]].bytes;
        const std::size_t at = pick(p.size() + 1);
        bytes += p.substr(0, at);
        bytes += inner;
        bytes += p.substr(at);
        break;
      }
      default:
        // 0 to 6 bytes, each either a raw generator byte or one of specials.
        for (std::size_t n = pick(7); n > 0; --n)
          bytes += pick(2) ? static_cast<char>(random()) : specials[pick(specials.size())];
    }
  }
  return bytes;
}

std::string RandomBytes(std::mt19937& random, std::size_t maxLength) {
  // The length is drawn from 0 to maxLength inclusive.
  std::string bytes(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), '\0');
  // Each byte keeps the low 8 bits of a 32-bit draw.
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

std::string MessageLikeBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  static const char* const texts[] = {
      "See you at 8",
      "Gr\xFC\xDF"
      "e aus M\xFCnchen, wir sehen uns \xFC"
      "bermorgen!",
      "anna@example.org Bin gleich da",
      "Call me back, please.",
      "Wir sehen uns um 10:30 am Bahnhof, Gleis 4. Bring bitte die Karten mit!",
      "OK"};
  static const char* const names[] = {"Anna", "Bernd", "Mutti", "B\xFCro"};
  const auto sequence = [](std::size_t k) { return std::string(kPatternSequences[k].bytes); };

  std::string bytes;
  // Records are appended whole, so the last one usually runs past size and is cut by the resize
  // below.
  while (bytes.size() < size) {
    // Up to 8 random bytes before each record.
    for (std::size_t n = pick(9); n > 0; --n) bytes += static_cast<char>(random());
    bytes += sequence(pick(2) ? 1 : 2);  // sent or received
    // The number ends in a value from 0 to 999999 written without leading zeros, so its length
    // varies.
    bytes += Hex("05") + sequence(6 + pick(4)) + "+49-000-" + std::to_string(pick(1000000)) +
             Hex("00 07");
    if (pick(2)) bytes += Hex("05") + sequence(13 + pick(3)) + names[pick(4)] + Hex("00");
    // Picks one of two opening sequences and one of six texts, then closes with sequence 3.
    bytes += sequence(4 + pick(2)) + Hex("18") + texts[pick(6)] + sequence(3) + Hex("03");
    switch (pick(4)) {  // what the store keeps between records
      case 0:
        bytes += sequence(16 + pick(4));
        break;
      case 1:
        bytes += std::string(pick(64), '\0');
        break;
      default:
        break;
    }
  }
  // Truncation can end the string anywhere inside the last record.
  bytes.resize(size);
  return bytes;
}

std::string PatternSoupBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes;
  while (bytes.size() < size) bytes += PatternDenseBytes(random);
  bytes.resize(size);
  return bytes;
}

}  // namespace mervatil::testing
