#pragma once
// How large an uploaded image may be once decoded. Every reader checks it
// from the image's header before decoding, so a small file cannot make the
// service inflate a huge one.
#include <cstddef>

namespace qmh::service {

inline constexpr std::size_t kMaxDecodedImageBytes = 32 * 1024 * 1024;

}  // namespace qmh::service
