#pragma once
// Byte strings and the encodings and digests the identity provider and the
// REST core need, on OpenSSL.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmh::service {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(std::string_view text);
std::string text_of(const Bytes& bytes);

std::string to_hex(const Bytes& bytes);
// Even-length hex of either case; anything else gives nothing.
std::optional<Bytes> from_hex(std::string_view hex);

std::string base64_encode(const Bytes& bytes);
// Standard alphabet with padding; anything else gives nothing.
std::optional<Bytes> base64_decode(std::string_view text);
std::string base64url_encode(const Bytes& bytes);

Bytes random_bytes(std::size_t count);
// count random bytes in unpadded base64url: an opaque, URL-safe secret.
std::string random_token(std::size_t count);
std::string random_uuid();
// Sixteen bytes as a version-4 UUID's text (the version and variant bits set).
std::string uuid_text(Bytes sixteen);

Bytes sha256(const Bytes& data);
Bytes hmac_sha256(const Bytes& key, const Bytes& data);
bool constant_time_equal(const Bytes& a, const Bytes& b);

}  // namespace qmh::service
