/*
 * Decides whether bytes form a PNG whose image data can be unpacked, without producing a picture.
 * png_decodes walks the chunks, checking bounds, checksums and order while it gathers the
 * compressed data. The header then gives the exact size the pixels must have, which is held
 * against a limit before inflating. Last, the filter byte of each row is checked, stepping through
 * the passes with the same sizes as the sum did.
 */
#include "rest/waivers/png_decoding.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "rest/decoded_image_bound.h"
#include "rest/waivers/png_chunks.h"

namespace qmh::service {
namespace {

struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bit_depth = 0;
  int colour_type = 0;
  bool interlaced = false;
};

// The caller must make sure that four bytes exist from `at` on.
std::uint32_t big_endian(const Bytes& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// Zero marks an unknown colour type; depth_allowed refuses those too, so a header that passed
// header_of has at least one channel.
int channels_of(int colour_type) {
  switch (colour_type) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
  }
}

bool depth_allowed(int colour_type, int depth) {
  switch (colour_type) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

std::optional<Header> header_of(const Bytes& data) {
  if (data.size() != 13) return std::nullopt;
  Header header{big_endian(data, 0), big_endian(data, 4), data[8], data[9], data[12] == 1};
  // PNG limits both sides to 31 bits, and a zero side is invalid.
  if (header.width == 0 || header.height == 0 || header.width > 0x7fffffff || header.height > 0x7fffffff)
    return std::nullopt;
  if (!depth_allowed(header.colour_type, header.bit_depth) || data[10] != 0 || data[11] != 0 || data[12] > 1)
    return std::nullopt;
  return header;
}

// One filtered row: its filter byte, then the pixels in whole bytes.
std::uint64_t row_bytes(const Header& header, std::uint64_t width) {
  // An empty pass has no rows at all, so not even a filter byte is counted.
  if (width == 0) return 0;
  // Ten pixels of three 8-bit channels need 1 + (240 + 7) / 8 = 31 bytes; ten one-bit grey pixels
  // need 1 + 17 / 8 = 3.
  return 1 + (width * static_cast<std::uint64_t>(channels_of(header.colour_type) * header.bit_depth) + 7) / 8;
}

struct Pass {
  std::uint64_t width;
  std::uint64_t height;
};

// The one pass of a plain image, or the seven of an interlaced one.
std::vector<Pass> passes_of(const Header& header) {
  if (!header.interlaced) return {{header.width, header.height}};
  // Adam7 offsets and steps, each pair as x then y.
  constexpr int kStart[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
  constexpr int kStep[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
  std::vector<Pass> passes;
  for (int p = 0; p < 7; ++p) {
    auto count = [](std::uint64_t size, int start, int step) {
      // The comparison keeps the unsigned subtraction from wrapping. With start 4 and step 8, a
      // width of 5 gives (5 - 4 + 7) / 8 = 1 column, and a width of 3 gives none.
      return size > static_cast<std::uint64_t>(start) ? (size - start + step - 1) / step : 0;
    };
    passes.push_back({count(header.width, kStart[p][0], kStep[p][0]), count(header.height, kStart[p][1], kStep[p][1])});
  }
  return passes;
}

// The inflated stream, or nothing when it is broken, ends early or holds
// more than `expected` bytes.
std::optional<Bytes> inflated(const Bytes& compressed, std::size_t expected) {
  // The spare byte exposes a stream that is too long: one byte over ends with produced above
  // expected, and a longer one never reaches Z_STREAM_END.
  Bytes out(expected + 1);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  int result = inflate(&stream, Z_FINISH);
  std::size_t produced = out.size() - stream.avail_out;
  inflateEnd(&stream);
  if (result != Z_STREAM_END || produced != expected) return std::nullopt;
  out.resize(produced);
  return out;
}

// Expects pixels to be exactly as long as the rows of all passes together, which inflated ensures;
// PNG defines filter types 0 to 4.
bool filters_known(const Bytes& pixels, const Header& header) {
  std::size_t at = 0;
  for (const auto& pass : passes_of(header)) {
    std::uint64_t row = row_bytes(header, pass.width);
    // A zero row means the pass is empty whatever its height, so no filter byte may be read for
    // it.
    for (std::uint64_t y = 0; row != 0 && y < pass.height; ++y, at += row)
      if (pixels[at] > 4) return false;
  }
  return true;
}

}  // namespace

bool png_decodes(const Bytes& png) {
  if (png.size() < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), png.begin()))
    return false;
  std::optional<Header> header;
  Bytes compressed;
  bool palette = false, image_data_ended = false, ended = false;
  for (std::size_t at = kPngSignature.size(); !ended;) {
    // Twelve bytes are the length, type and checksum fields around the data. Because `at` never
    // passes the end, the subtraction cannot wrap, and the next test can subtract 12 as well.
    if (png.size() - at < 12) return false;
    std::uint32_t length = big_endian(png, at);
    if (length > png.size() - at - 12) return false;
    std::string_view type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    // The checksum sits after the data and covers the type and data, not the length.
    if (big_endian(png, at + 8 + length) != crc32_of(&png[at + 4], 4 + length)) return false;
    Bytes data(png.begin() + static_cast<std::ptrdiff_t>(at + 8),
               png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    bool first = at == kPngSignature.size();
    // Refuses both a file that starts with another chunk and a second IHDR, so header is filled
    // once the loop ends.
    if (first != (type == "IHDR")) return false;
    if (type == "IHDR") {
      header = header_of(data);
      if (!header) return false;
    } else if (type == "PLTE") {
      palette = true;
    } else if (type == "IDAT") {
      if (image_data_ended) return false;  // image data comes in one run of chunks
      compressed.insert(compressed.end(), data.begin(), data.end());
    } else if (type == "IEND") {
      ended = true;
    } else if (!compressed.empty()) {
      // Another kind of chunk after image bytes closes the run, and a later IDAT is then refused.
      image_data_ended = true;
    }
    at += 12 + length;
  }
  // Colour type 3 stores palette indexes, which mean nothing without a PLTE chunk.
  if (compressed.empty() || (header->colour_type == 3 && !palette)) return false;
  std::uint64_t expected = 0;
  for (const auto& pass : passes_of(*header)) {
    // Interlaced passes are summed one by one, since each rounds its rows up and adds its own
    // filter bytes. The total is needed before inflating, because inflated allocates its whole
    // buffer up front.
    expected += row_bytes(*header, pass.width) * pass.height;
    if (expected > kMaxDecodedImageBytes) return false;
  }
  auto pixels = inflated(compressed, static_cast<std::size_t>(expected));
  return pixels && filters_known(*pixels, *header);
}

}  // namespace qmh::service
