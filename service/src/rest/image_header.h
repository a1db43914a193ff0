#pragma once
// What an uploaded picture's first bytes say it is: PNG, JPEG or WebP, and
// its size in pixels, read from its header without decoding it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

struct ImageHeader {
  std::string content_type;  // "image/png", "image/jpeg" or "image/webp"
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Nothing for bytes that are none of the three, or whose header gives no size.
std::optional<ImageHeader> image_header(std::string_view bytes);

// The picture is what `content_type` names, has pixels, and decodes within kMaxDecodedImageBytes.
bool is_acceptable_picture(std::string_view bytes, std::string_view content_type);

}  // namespace qmh::service
