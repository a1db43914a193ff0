#include "rest/waivers/signature_image.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "crypto/bytes.h"
#include "rest/api_error.h"
#include "rest/waivers/png_chunks.h"

namespace qmh::service {
namespace {

constexpr std::string_view kPrefix = "data:image/png;base64,";

std::uint32_t big_endian(const Bytes& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// The signature, then an IHDR chunk of 13 bytes with a width and a height
// and the checksum its bytes give.
bool png_header_reads(const Bytes& png) {
  constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4;
  if (png.size() < kHeaderEnd || !std::equal(kPngSignature.begin(), kPngSignature.end(), png.begin())) return false;
  if (big_endian(png, 8) != 13 || std::string_view(reinterpret_cast<const char*>(&png[12]), 4) != "IHDR")
    return false;
  if (big_endian(png, 16) == 0 || big_endian(png, 20) == 0) return false;
  return big_endian(png, 29) == crc32_of(png.data() + 12, 4 + 13);
}

}  // namespace

void require_signature_png(const std::string& data_url) {
  auto refuse = [](const std::string& problem) { return ApiError::invalid_field("signature_image", problem); };
  if (!data_url.starts_with(kPrefix)) throw refuse("must be a PNG image in a data URL.");
  std::string_view encoded = std::string_view(data_url).substr(kPrefix.size());
  if (encoded.size() / 4 * 3 > kMaxSignatureBytes + 2)
    throw refuse("must be an image of at most " + std::to_string(kMaxSignatureBytes / 1024) + " KiB.");
  auto png = base64_decode(encoded);
  if (!png || !png_header_reads(*png)) throw refuse("must be a PNG image in a data URL.");
  if (png->size() > kMaxSignatureBytes)
    throw refuse("must be an image of at most " + std::to_string(kMaxSignatureBytes / 1024) + " KiB.");
}

}  // namespace qmh::service
