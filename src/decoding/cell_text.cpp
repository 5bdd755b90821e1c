/*
 * Turns bytes into fixed-width cells of at least three characters and a closing blank,
 * concatenated in byte order.
 */
#include "decoding/cell_text.h"

namespace mervatil {

std::string CellOf(unsigned char byte) {
  std::string content;
  if (byte < 32 || byte >= 128) {
    content = std::to_string(byte);
  } else if (byte == ' ') {
    content = "B*L*A*N*K";
  } else if (byte >= '0' && byte <= '9') {
    content = {'`', static_cast<char>(byte), '\xB4'};
  } else {
    content = std::string(1, static_cast<char>(byte));
  }
  // Pads only short content: byte 7 gives "  7 ", 200 gives "200 ", 'A' gives "  A ".
  if (content.size() < 3) content.insert(0, 3 - content.size(), ' ');
  return content + ' ';
}

std::string CellText(std::string_view bytes) {
  std::string text;
  // Four characters cover every cell but the blank's.
  text.reserve(bytes.size() * 4);
  for (const char byte : bytes) text += CellOf(static_cast<unsigned char>(byte));
  return text;
}

}  // namespace mervatil
