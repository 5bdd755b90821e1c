#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace mervatil::testing {

// The recognised byte sequences, whole or cut, with changed first bytes, with deleted sequences
// inside them and random bytes between them, so that patterns touch, overlap and follow each
// other. Up to a few hundred bytes.
std::string PatternDenseBytes(std::mt19937& random);

// Random bytes, up to maxLength of them.
std::string RandomBytes(std::mt19937& random, std::size_t maxLength);

// size bytes that look like a message store: message records (direction, number, contact entry,
// text between its start and end sequences) with the store's deleted sequences, zeros and random
// bytes between them.
std::string MessageLikeBytes(std::size_t size, unsigned seed);

// size bytes made of PatternDenseBytes only.
std::string PatternSoupBytes(std::size_t size, unsigned seed);

}  // namespace mervatil::testing
