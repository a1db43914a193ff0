#pragma once
// An on-screen signature as the signature pad gives it: a PNG image in a
// base64 data URL.
#include <cstddef>
#include <string>

namespace qmh::service {

inline constexpr std::size_t kMaxSignatureBytes = 1024 * 1024;

// 422 on `signature_image` unless the text is a data URL of a PNG image
// that decodes, of at most kMaxSignatureBytes.
void require_signature_png(const std::string& data_url);

}  // namespace qmh::service
