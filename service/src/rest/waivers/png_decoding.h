#pragma once
// Whether bytes are a PNG image a viewer can show: chunks whole and checked,
// a known pixel format, and image data that inflates to exactly the rows the
// header promises, each with a known filter.
#include "crypto/bytes.h"

namespace qmh::service {

// Images whose pixels would take more than kMaxDecodedImageBytes are refused unread.
bool png_decodes(const Bytes& png);

}  // namespace qmh::service
