#pragma once

#include <cstddef>

namespace mervatil {

// For a substitution, a pair of adjacent bytes that every occurrence of its pattern in a cell
// text covers: two cells whose characters stand side by side in the pattern and can come from no
// other bytes. The decoder only transcribes and searches the text around such pairs.
struct TriggerPair {
  unsigned char first;
  unsigned char second;
  std::size_t substitution;  // index into kSubstitutions
};

inline constexpr TriggerPair kTriggerPairs[] = {
    {0x68, 0x3C, 0},  {0x8E, 0x8D, 1},  {0x8E, 0x8D, 2},  {0x29, 0x34, 3},  {0x25, 0x3A, 4},
    {0x25, 0x3A, 5},  {0x91, 0x30, 6},  {0x91, 0x34, 7},  {0x91, 0x38, 8},  {0x91, 0x3C, 9},
    {0x00, 0x81, 10}, {0x00, 0x81, 11}, {0x89, 0x14, 12}, {0xE0, 0x00, 13}, {0xE0, 0x00, 14},
    {0xE0, 0x00, 15}, {0x1E, 0x3A, 16}, {0xA0, 0x05, 17}, {0x02, 0x0F, 18}, {0xA2, 0x56, 19},
};

}  // namespace mervatil
