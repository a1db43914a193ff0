/*
 * Builds an uncompressed one-bit PNG in memory and computes the checksum its chunks need. Pixels
 * are packed into rows, each led by a filter byte, the rows are wrapped in a zlib stream, and the
 * stream is framed as a chunk between the header and the end chunk.
 */
#include "rest/waivers/png_chunks.h"

#include <algorithm>
#include <string_view>

namespace qmh::service {
namespace {

void append_big_endian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written.
void append_chunk(Bytes& out, std::string_view type, const Bytes& data) {
  append_big_endian(out, static_cast<std::uint32_t>(data.size()));
  std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  append_big_endian(out, crc32_of(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks, the simplest one a decoder reads.
Bytes stored_zlib(const Bytes& raw) {
  Bytes out = {0x78, 0x01};
  constexpr std::size_t kBlock = 65535;
  std::size_t at = 0;
  do {
    // A stored block's length field has 16 bits, so 70000 bytes become blocks of 65535 and 4465.
    // The loop tests at its end so that empty input still gets a final block.
    std::size_t size = std::min(kBlock, raw.size() - at);
    bool last = at + size == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size >> 8));
    // The length is repeated with its bits inverted, which a decoder compares with the first copy.
    out.push_back(static_cast<std::uint8_t>(~size));
    out.push_back(static_cast<std::uint8_t>(~size >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  } while (at < raw.size());
  // Adler-32 over the uncompressed bytes closes the stream, big-endian unlike the block lengths.
  std::uint32_t a = 1, b = 0;
  for (auto byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  append_big_endian(out, (b << 16) | a);
  return out;
}

}  // namespace

std::uint32_t crc32_of(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xffffffff;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

Bytes one_bit_png(std::uint32_t width, std::uint32_t height, const std::vector<bool>& ink) {
  // Rows are rounded up to whole bytes: 10 pixels take 2.
  std::size_t row_bytes = (width + 7) / 8;
  Bytes raw;
  raw.reserve((row_bytes + 1) * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (std::size_t byte = 0; byte < row_bytes; ++byte) {
      std::uint8_t bits = 0xff;  // white
      for (int bit = 0; bit < 8; ++bit) {
        std::size_t x = byte * 8 + static_cast<std::size_t>(bit);
        // The highest bit is the leftmost pixel: x = 10 clears 0x20 in the second byte. Padding
        // bits beyond the width stay white.
        if (x < width && ink[y * width + x]) bits &= static_cast<std::uint8_t>(~(0x80 >> bit));
      }
      raw.push_back(bits);
    }
  }
  Bytes header;
  append_big_endian(header, width);
  append_big_endian(header, height);
  header.insert(header.end(), {1, 0, 0, 0, 0});  // one bit, greyscale, deflate, no filter choice, no interlace
  Bytes png(kPngSignature.begin(), kPngSignature.end());
  append_chunk(png, "IHDR", header);
  append_chunk(png, "IDAT", stored_zlib(raw));
  append_chunk(png, "IEND", {});
  return png;
}

}  // namespace qmh::service
