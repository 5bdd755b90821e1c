/*
 * Builds a .ico file that holds PNG images unchanged: a 6-byte header, one 16-byte directory entry
 * per image, then the images back to back. Each image's width and height are read from its IHDR
 * chunk and must be 1 to 256.
 */
#include "icon_file.h"

#include <cstdint>
#include <stdexcept>

namespace mervatil::tools {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  // Writes the low byte first, so 32 over 2 bytes gives 0x20 then 0x00.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

std::string IconFileOfPngs(const std::vector<std::string>& pngs) {
  std::string directory;
  PutLittleEndian(directory, 0, 2);  // reserved
  PutLittleEndian(directory, 1, 2);  // an icon, not a cursor
  PutLittleEndian(directory, static_cast<std::uint32_t>(pngs.size()), 2);
  std::string images;
  // The images start after the header and all the entries. With two images the first sits at 6 +
  // 32 = 38, and each next one at this offset plus the image bytes already added.
  const std::size_t offset = 6 + 16 * pngs.size();
  for (const std::string& png : pngs) {
    // The signature, then the IHDR chunk: length, type, width, height.
    if (png.size() < 24 || png.compare(0, kPngSignature.size(), kPngSignature) != 0 ||
        png.compare(12, 4, "IHDR") != 0)
      throw std::invalid_argument("not a PNG image");
    const std::uint32_t width = BigEndian32(png, 16);
    const std::uint32_t height = BigEndian32(png, 20);
    // Above 256 a size cannot fit the one-byte field even with 0 standing for 256.
    if (width == 0 || height == 0 || width > 256 || height > 256)
      throw std::invalid_argument("an icon image is 1 to 256 pixels wide and high");
    directory += static_cast<char>(width % 256);  // 0 stands for 256
    directory += static_cast<char>(height % 256);
    directory += '\0';                  // no palette
    directory += '\0';                  // reserved
    PutLittleEndian(directory, 1, 2);   // colour planes
    PutLittleEndian(directory, 32, 2);  // bits per pixel
    PutLittleEndian(directory, static_cast<std::uint32_t>(png.size()), 4);
    PutLittleEndian(directory, static_cast<std::uint32_t>(offset + images.size()), 4);
    images += png;
  }
  return directory + images;
}

}  // namespace mervatil::tools
