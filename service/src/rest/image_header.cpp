/*
 * Finds the type and pixel size of a PNG, JPEG or WebP image from its header bytes, without
 * decoding it. image_header tries the formats in turn, each recognised by its signature, and gives
 * nothing when none fits or the header is cut short. is_acceptable_picture builds on it to judge
 * an upload against its declared type.
 */
#include "rest/image_header.h"

#include "rest/decoded_image_bound.h"

namespace qmh::service {
namespace {

// The cast keeps bytes from 0x80 up from turning negative where char is signed. Nothing checks
// `at` here; callers compare the size first.
std::uint32_t byte_at(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The bytes 01 02 give 258; `count` may be at most 4, the width of the result.
std::uint32_t big_endian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | byte_at(bytes, at + i);
  return value;
}

// Starts from the last byte, the most significant one: 01 02 gives 513.
std::uint32_t little_endian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | byte_at(bytes, at + i);
  return value;
}

std::optional<ImageHeader> png_header(std::string_view bytes) {
  // IHDR must be the first chunk, which puts the width at byte 16 and the height at 20, so 24
  // bytes are enough.
  if (bytes.size() < 24 || bytes.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) ||
      bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  return ImageHeader{"image/png", big_endian(bytes, 16, 4), big_endian(bytes, 20, 4)};
}

// The size is in the first start-of-frame segment; segments before it are skipped by their lengths.
std::optional<ImageHeader> jpeg_header(std::string_view bytes) {
  if (bytes.size() < 4 || bytes.substr(0, 3) != "\xff\xd8\xff") return std::nullopt;
  // Steps over the two-byte start marker; the third byte tested above already opens the next
  // marker.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (byte_at(bytes, at) != 0xff) return std::nullopt;
    std::uint32_t marker = byte_at(bytes, at + 1);
    // Any number of 0xff fill bytes may precede a marker, so move by one and look again.
    if (marker == 0xff) {
      ++at;
      continue;
    }
    // These markers stand alone, with no length after them to skip by.
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
      at += 2;
      continue;
    }
    // C4, C8 and CC lie within the range but do not start a frame, so they are skipped like other
    // segments.
    bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      // The height comes before the width: with the marker at 20, the height is at 25 and the
      // width at 27.
      return ImageHeader{"image/jpeg", big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2)};
    }
    // Image data or the end of the file has come before any frame, so there is no size to find.
    if (marker == 0xda || marker == 0xd9) return std::nullopt;
    // The length counts its own two bytes but not the marker's two: a length of 16 moves on by 18.
    at += 2 + big_endian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

std::optional<ImageHeader> webp_header(std::string_view bytes) {
  // 30 bytes cover the furthest read below, the three height bytes at 27 to 29.
  if (bytes.size() < 30 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WEBP") return std::nullopt;
  std::string_view chunk = bytes.substr(12, 4);
  // Only the low 14 bits of each field are the size; the top two hold a scaling hint.
  if (chunk == "VP8 " && bytes.substr(23, 3) == "\x9d\x01\x2a")
    return ImageHeader{"image/webp", little_endian(bytes, 26, 2) & 0x3fff, little_endian(bytes, 28, 2) & 0x3fff};
  if (chunk == "VP8L" && byte_at(bytes, 20) == 0x2f) {
    // Width and height are packed as 14 bits each and stored less one, so 639 means 640.
    std::uint32_t bits = little_endian(bytes, 21, 4);
    return ImageHeader{"image/webp", (bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1};
  }
  if (chunk == "VP8X")
    return ImageHeader{"image/webp", little_endian(bytes, 24, 3) + 1, little_endian(bytes, 27, 3) + 1};
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> image_header(std::string_view bytes) {
  if (auto png = png_header(bytes)) return png;
  if (auto jpeg = jpeg_header(bytes)) return jpeg;
  return webp_header(bytes);
}

// The declared type must match the type found in the bytes, so a PNG sent as "image/jpeg" is
// refused, as is an image with a zero width or height.
bool is_acceptable_picture(std::string_view bytes, std::string_view content_type) {
  auto header = image_header(bytes);
  return header && header->content_type == content_type && header->width > 0 && header->height > 0 &&
         std::uint64_t{header->width} * header->height * 4 <= kMaxDecodedImageBytes;
}

}  // namespace qmh::service
