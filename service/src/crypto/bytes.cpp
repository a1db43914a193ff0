/*
 * Converts byte vectors to and from text, hex and base64, and wraps OpenSSL's random source,
 * SHA-256 and HMAC. Malformed input to a decoder gives nullopt, while a failing random source or
 * HMAC throws. Both base64 encoders share one routine, and tokens and UUIDs are built from the
 * random bytes and these encoders.
 */
#include "crypto/bytes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace qmh::service {

Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string text_of(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string to_hex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (auto b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0f]);
  }
  return out;
}

namespace {
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64_with(const Bytes& bytes, bool url) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Up to three bytes are packed into 24 bits from the top down; missing ones stay zero.
    std::uint32_t chunk = bytes[i] << 16;
    if (i + 1 < bytes.size()) chunk |= bytes[i + 1] << 8;
    if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
    // One byte left gives 4 / 3 + 1 = 2 characters, two give 8 / 3 + 1 = 3, and three or more are
    // capped at 4.
    std::size_t chars = std::min<std::size_t>(4, (bytes.size() - i) * 4 / 3 + 1);
    for (std::size_t j = 0; j < chars; ++j) {
      // Takes six bits at a time from the top, with shifts of 18, 12, 6 and 0.
      char c = kBase64[(chunk >> (18 - 6 * j)) & 0x3f];
      if (url && c == '+') c = '-';
      if (url && c == '/') c = '_';
      out.push_back(c);
    }
    // The URL form stops here without "=", so its length need not be a multiple of four and
    // base64_decode may refuse it.
    if (!url)
      for (std::size_t j = chars; j < 4; ++j) out.push_back('=');
  }
  return out;
}
}  // namespace

std::optional<Bytes> from_hex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  Bytes out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = hex_value(hex[i]);
    int lo = hex_value(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
  }
  return out;
}

std::string base64_encode(const Bytes& bytes) { return base64_with(bytes, false); }

std::string base64url_encode(const Bytes& bytes) { return base64_with(bytes, true); }

std::optional<Bytes> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t chunk = 0;
    int padding = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      int value;
      if (c == '=') {
        // Padding only at the very end, at most two.
        if (i + 4 != text.size() || j < 2) return std::nullopt;
        ++padding;
        // Padding adds six zero bits, so the chunk is 24 bits wide in every case. "TQ==" has the
        // values 19, 16, 0, 0; its top byte is 0x4d, and two paddings mean that only this byte is
        // kept.
        value = 0;
      } else {
        if (padding) return std::nullopt;
        // The search is limited to 64 characters, which keeps the array's terminating zero from
        // matching a zero byte in the text.
        const char* at = std::char_traits<char>::find(kBase64, 64, c);
        if (!at) return std::nullopt;
        value = static_cast<int>(at - kBase64);
      }
      chunk = chunk << 6 | value;
    }
    out.push_back(static_cast<std::uint8_t>(chunk >> 16));
    if (padding < 2) out.push_back(static_cast<std::uint8_t>(chunk >> 8));
    if (padding < 1) out.push_back(static_cast<std::uint8_t>(chunk));
  }
  return out;
}

Bytes random_bytes(std::size_t count) {
  Bytes out(count);
  if (count && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
    throw std::runtime_error("the random number generator failed");
  return out;
}

// Six bytes give 8 characters and sixteen give 22.
std::string random_token(std::size_t count) { return base64url_encode(random_bytes(count)); }

std::string uuid_text(Bytes b) {
  // The high nibble of byte 6 becomes 4 and the top two bits of byte 8 become 10: 0xff turns into
  // 0x4f and 0xbf. The argument must hold sixteen bytes, since they are indexed unchecked and the
  // last group takes all the hex that remains.
  b[6] = (b[6] & 0x0f) | 0x40;
  b[8] = (b[8] & 0x3f) | 0x80;
  std::string hex = to_hex(b);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
         hex.substr(16, 4) + "-" + hex.substr(20);
}

std::string random_uuid() { return uuid_text(random_bytes(16)); }

Bytes sha256(const Bytes& data) {
  Bytes out(SHA256_DIGEST_LENGTH);
  SHA256(data.data(), data.size(), out.data());
  return out;
}

Bytes hmac_sha256(const Bytes& key, const Bytes& data) {
  // Sized for the largest digest, then cut to the length HMAC reports, 32 bytes for SHA-256.
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(),
            out.data(), &length))
    throw std::runtime_error("HMAC-SHA256 failed");
  out.resize(length);
  return out;
}

bool constant_time_equal(const Bytes& a, const Bytes& b) {
  // The sizes must match first, because CRYPTO_memcmp reads the same count from both; its running
  // time does not depend on where the contents differ.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace qmh::service
