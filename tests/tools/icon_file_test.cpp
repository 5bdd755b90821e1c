/*
 * Tests IconFileOfPngs with hand-built PNG starts. PngHeader writes only the signature and an IHDR
 * chunk of a chosen size, and Little reads the icon's little-endian fields back. One test checks
 * the header, the entries and the image placement for a 16 and a 256 pixel image. The other checks
 * that data that is no PNG, and the sizes 512 and 0, throw.
 */
#include "icon_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace mervatil::tools {
namespace {

// The start of a PNG file of the given size: the signature and the IHDR chunk.
std::string PngHeader(unsigned width, unsigned height) {
  std::string png = "\x89PNG\r\n\x1A\n";
  png += std::string("\0\0\0\x0D", 4) + "IHDR";
  for (const unsigned value : {width, height}) {
    // Big-endian, as PNG stores it, so 256 gives the bytes 00 00 01 00.
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(value >> shift & 0xFF);
  }
  return png + std::string("\x08\x06\0\0\0", 5) + "rest of the image";
}

unsigned Little(const std::string& bytes, std::size_t at, int count) {
  unsigned value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

TEST(IconFile, ListsEachPngWithItsSizeAndHoldsItUnchanged) {
  const std::string small = PngHeader(16, 16);
  const std::string large = PngHeader(256, 256);
  const std::string icon = IconFileOfPngs({small, large});
  EXPECT_EQ(Little(icon, 0, 2), 0u);
  EXPECT_EQ(Little(icon, 2, 2), 1u);
  EXPECT_EQ(Little(icon, 4, 2), 2u);
  // Entries of 16 bytes: width, height (0 for 256), colours, reserved, planes, bits, size, offset.
  EXPECT_EQ(Little(icon, 6, 1), 16u);
  EXPECT_EQ(Little(icon, 7, 1), 16u);
  // The second entry starts at 22, and there 256 is stored as 0 in the one-byte width and height.
  EXPECT_EQ(Little(icon, 22, 1), 0u);
  EXPECT_EQ(Little(icon, 23, 1), 0u);
  EXPECT_EQ(Little(icon, 10, 2), 1u);
  EXPECT_EQ(Little(icon, 12, 2), 32u);
  EXPECT_EQ(Little(icon, 14, 4), small.size());
  EXPECT_EQ(Little(icon, 30, 4), large.size());
  const unsigned first = Little(icon, 18, 4);
  const unsigned second = Little(icon, 34, 4);
  // The first image follows the 6-byte header and two 16-byte entries, so it starts at 38.
  EXPECT_EQ(first, 6u + 2 * 16);
  EXPECT_EQ(icon.substr(first, small.size()), small);
  EXPECT_EQ(icon.substr(second, large.size()), large);
  EXPECT_EQ(icon.size(), second + large.size());
}

TEST(IconFile, RefusesWhatIsNoPngOrTooLarge) {
  EXPECT_THROW(IconFileOfPngs({"GIF89a and more bytes than a header"}), std::invalid_argument);
  EXPECT_THROW(IconFileOfPngs({PngHeader(512, 512)}), std::invalid_argument);
  EXPECT_THROW(IconFileOfPngs({PngHeader(0, 16)}), std::invalid_argument);
}

}  // namespace
}  // namespace mervatil::tools
