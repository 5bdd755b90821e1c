// Flat 8 x 8 blocks need only their DC coefficient, so the encoder is a few table writes and a
// handful of Huffman codes rather than a DCT.
#include "tiny_jpeg.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace mervatil::samples {
namespace {

using namespace std::string_view_literals;

constexpr int kQuantizer = 16;
// Grey level of each 8 x 8 block, left to right, top to bottom.
constexpr std::array<int, 4> kBlockLevels = {48, 208, 208, 48};

// The usual luminance DC table: how many codes of each length 1..16, then the categories.
constexpr std::array<std::uint8_t, 16> kDcCodeCounts = {0, 1, 5, 1, 1, 1, 1, 1,
                                                        1, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 12> kDcCategories = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Every AC run is empty, so the AC table needs the end-of-block symbol only.
constexpr std::array<std::uint8_t, 16> kAcCodeCounts = {1, 0, 0, 0, 0, 0, 0, 0,
                                                        0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint8_t kEndOfBlock = 0x00;

void AppendU16(std::string& out, unsigned value) {
  out += static_cast<char>(value >> 8);
  out += static_cast<char>(value & 0xFF);
}

// A marker segment: FF, marker, length (counting itself), payload.
void AppendSegment(std::string& out, std::uint8_t marker, std::string_view payload) {
  out += '\xFF';
  out += static_cast<char>(marker);
  AppendU16(out, static_cast<unsigned>(payload.size() + 2));
  out += payload;
}

class BitWriter {
 public:
  void Put(unsigned bits, int count) {
    for (int i = count - 1; i >= 0; --i) {
      current_ = static_cast<std::uint8_t>(current_ << 1 | (bits >> i & 1));
      if (++filled_ == 8) Flush();
    }
  }

  // Pads the last byte with one bits, as the format asks.
  std::string Finish() {
    while (filled_ != 0) Put(1, 1);
    return std::move(bytes_);
  }

 private:
  void Flush() {
    bytes_ += static_cast<char>(current_);
    if (current_ == 0xFF) bytes_ += '\0';  // stuffing, so that data never looks like a marker
    current_ = 0;
    filled_ = 0;
  }

  std::string bytes_;
  std::uint8_t current_ = 0;
  int filled_ = 0;
};

// The number of bits of |value|, which names the DC difference's Huffman symbol.
int Category(int value) {
  int category = 0;
  for (int magnitude = std::abs(value); magnitude != 0; magnitude >>= 1) ++category;
  return category;
}

struct HuffmanCode {
  unsigned bits = 0;
  int length = 0;
};

// Canonical codes in symbol order, as a decoder derives them from the counts.
template <std::size_t N>
std::array<HuffmanCode, N> CanonicalCodes(const std::array<std::uint8_t, 16>& counts) {
  std::array<HuffmanCode, N> codes{};
  unsigned code = 0;
  std::size_t symbol = 0;
  for (int length = 1; length <= 16; ++length) {
    for (int i = 0; i < counts[length - 1]; ++i) codes[symbol++] = {code++, length};
    code <<= 1;
  }
  return codes;
}

std::string HuffmanTablePayload(std::uint8_t classAndId, const std::array<std::uint8_t, 16>& counts,
                                std::string_view symbols) {
  std::string payload(1, static_cast<char>(classAndId));
  for (const std::uint8_t count : counts) payload += static_cast<char>(count);
  payload += symbols;
  return payload;
}

std::string EntropyCodedBlocks() {
  const auto dcCodes = CanonicalCodes<kDcCategories.size()>(kDcCodeCounts);
  const auto acCodes = CanonicalCodes<1>(kAcCodeCounts);
  BitWriter writer;
  int previousDc = 0;
  for (const int level : kBlockLevels) {
    // The DC coefficient of a flat block is eight times its level shifted around zero.
    const int dc = 8 * (level - 128) / kQuantizer;
    const int difference = dc - previousDc;
    previousDc = dc;
    const int category = Category(difference);
    writer.Put(dcCodes[category].bits, dcCodes[category].length);
    // A negative difference is sent as its ones' complement in category bits.
    const unsigned amplitude =
        static_cast<unsigned>(difference < 0 ? difference + (1 << category) - 1 : difference);
    writer.Put(amplitude, category);
    writer.Put(acCodes[kEndOfBlock].bits, acCodes[kEndOfBlock].length);
  }
  return writer.Finish();
}

}  // namespace

std::string TinyJpegBytes() {
  std::string out = "\xFF\xD8";  // start of image

  AppendSegment(out, 0xE0, "JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00"sv);
  AppendSegment(out, 0xFE, "Mervatil sample picture"sv);

  std::string quantization(1, '\0');  // 8-bit values, table 0
  quantization.append(64, static_cast<char>(kQuantizer));
  AppendSegment(out, 0xDB, quantization);

  // Baseline frame: 8-bit samples, 16 x 16, one component (id 1, no subsampling, table 0).
  AppendSegment(out, 0xC0, "\x08\x00\x10\x00\x10\x01\x01\x11\x00"sv);

  const std::string dcSymbols(kDcCategories.begin(), kDcCategories.end());
  AppendSegment(out, 0xC4, HuffmanTablePayload(0x00, kDcCodeCounts, dcSymbols));
  AppendSegment(out, 0xC4,
                HuffmanTablePayload(0x10, kAcCodeCounts, std::string(1, char{kEndOfBlock})));

  // One component with DC and AC table 0, coefficients 0 to 63, no successive approximation.
  AppendSegment(out, 0xDA, "\x01\x01\x00\x00\x3F\x00"sv);
  out += EntropyCodedBlocks();

  out += "\xFF\xD9"sv;  // end of image
  return out;
}

}  // namespace mervatil::samples
