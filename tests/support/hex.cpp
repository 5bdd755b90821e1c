/*
 * Converts between bytes and the spaced hex text that tests write them in. Hex reads runs of one
 * or two hex digits as bytes, and ToHex prints each byte as two upper-case digits with single
 * spaces between them.
 */
#include "hex.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace mervatil::testing {

std::string Hex(std::string_view text) {
  std::string bytes;
  int value = 0;
  int digits = 0;
  const auto flush = [&] {
    if (digits) bytes += static_cast<char>(value);
    value = digits = 0;
  };
  for (const char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) {
      flush();
      continue;
    }
    // A third digit in a run throws rather than starting a new byte, so "4B5" fails instead of
    // giving two bytes.
    if (digits == 2) throw std::invalid_argument("hex byte with more than two digits");
    value = value * 16 +
            (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
    ++digits;
  }
  flush();
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  char cell[4];
  for (const char b : bytes) {
    std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned char>(b));
    text += cell;
  }
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace mervatil::testing
