/*
 * Checks a signature's data URL in order of cost: prefix, estimated size, then decoding and the
 * exact size.
 */
#include "rest/waivers/signature_image.h"

#include <string_view>

#include "crypto/bytes.h"
#include "rest/api_error.h"
#include "rest/waivers/png_decoding.h"

namespace qmh::service {
namespace {

constexpr std::string_view kPrefix = "data:image/png;base64,";

}  // namespace

void require_signature_png(const std::string& data_url) {
  auto refuse = [](const std::string& problem) { return ApiError::invalid_field("signature_image", problem); };
  if (!data_url.starts_with(kPrefix)) throw refuse("must be a PNG image in a data URL.");
  std::string_view encoded = std::string_view(data_url).substr(kPrefix.size());
  // Bounds the size before decoding. Padding can overstate it by two: exactly 1048576 bytes encode
  // to 1398104 characters, which count as 1048578 here and must pass.
  if (encoded.size() / 4 * 3 > kMaxSignatureBytes + 2)
    throw refuse("must be an image of at most " + std::to_string(kMaxSignatureBytes / 1024) + " KiB.");
  auto png = base64_decode(encoded);
  if (!png || !png_decodes(*png)) throw refuse("must be a PNG image in a data URL.");
  if (png->size() > kMaxSignatureBytes)
    throw refuse("must be an image of at most " + std::to_string(kMaxSignatureBytes / 1024) + " KiB.");
}

}  // namespace qmh::service
