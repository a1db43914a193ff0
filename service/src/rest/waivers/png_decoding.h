#pragma once
// Whether bytes are a PNG image a viewer can show: chunks whole and checked,
// a known pixel format, and image data that inflates to exactly the rows the
// header promises, each with a known filter.
#include "crypto/bytes.h"

namespace qmh::service {

// Images whose pixels would take more than this are refused unread, so a
// small file cannot make the service inflate a huge one.
inline constexpr std::size_t kMaxDecodedPngBytes = 32 * 1024 * 1024;

bool png_decodes(const Bytes& png);

}  // namespace qmh::service
