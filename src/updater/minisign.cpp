/*
 * Reads the key and signature texts into fixed-size arrays and checks both signatures with
 * libsodium. Reading runs from the outer Base64 through a UTF-8 check and a split into lines to
 * the inner Base64 lines, whose exact sizes are enforced before fields are cut out.
 * verify_package_signature runs the whole chain, and verify_minisign succeeds only when the data
 * signature and the global signature both hold for the same key.
 */
#include "updater/minisign.h"

#include <sodium.h>

#include <cstring>
#include <vector>

#include "updater/base64_text.h"

namespace qmh::updater {
namespace {

constexpr const char* kInvalidEncoding = "Invalid encoding in minisign data";
constexpr const char* kUnsupportedAlgorithm = "This signature algorithm is not supported by this implementation";
constexpr const char* kVerificationFailed = "The signature verification failed";
constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

bool valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
    // lone 0x80.
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    // Strips the length bits from the lead byte: for three bytes the mask is 0x7F >> 3 = 0x0F, so
    // E2 82 AC yields 0x20AC.
    std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Smallest code point for each length, which refuses overlong forms: C0 AF decodes to 0x2F,
    // below 0x80.
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// The file's text: Base64 of it, which must decode to UTF-8.
Result<std::string> decode_file_text(std::string_view base64_text) {
  auto bytes = decode_standard_base64(base64_text);
  if (!bytes) return fail(bytes.error());
  if (!valid_utf8(*bytes)) {
    return fail("the Base64 text `" + std::string(base64_text) +
                "` could not be decoded: it must be valid Base64 and hold the content of the signature file "
                "made by the packaging step, as a text");
  }
  return bytes;
}

std::vector<std::string_view> lines_of(std::string_view text) {
  // The views point into the given text, so its owner must outlive them. A final newline adds no
  // empty line: "a\r\nb\n" gives a and b.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// One Base64 line of the file holding exactly `size` bytes.
Result<std::string> decode_line(std::string_view line, std::size_t size) {
  auto bytes = decode_standard_base64(line);
  // The exact size is what keeps the substr and copy_bytes calls of the readers within bounds.
  if (!bytes || bytes->size() != size) return fail(kInvalidEncoding);
  return bytes;
}

// "Ed" or "ED"; anything else starting with neither is not minisign data.
Result<bool> read_algorithm(std::string_view bytes) {
  if (bytes[0] == 'E' && bytes[1] == 'd') return false;
  if (bytes[0] == 'E' && bytes[1] == 'D') return true;
  return fail(kUnsupportedAlgorithm);
}

template <std::size_t N>
void copy_bytes(std::array<std::uint8_t, N>& to, std::string_view from) {
  // Copies N bytes whatever the length of the source, so the caller must pass at least N.
  std::memcpy(to.data(), from.data(), N);
}

bool sodium_ready() {
  // sodium_init returns 0 at first and 1 when already initialised, so only a negative value is a
  // failure; the static keeps the first outcome for the whole process.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

}  // namespace

Result<MinisignPublicKey> read_minisign_public_key(std::string_view base64_text) {
  auto text = decode_file_text(base64_text);
  if (!text) return fail(text.error());
  auto lines = lines_of(*text);
  if (lines.size() < 2 || !lines[0].starts_with(kUntrustedPrefix)) return fail(kInvalidEncoding);
  // 42 bytes: 2 for the algorithm, 8 for the key id and 32 for the key.
  auto bytes = decode_line(lines[1], 42);
  if (!bytes) return fail(bytes.error());
  if (auto algorithm = read_algorithm(*bytes); !algorithm) return fail(algorithm.error());
  MinisignPublicKey key;
  copy_bytes(key.key_id, std::string_view(*bytes).substr(2, 8));
  copy_bytes(key.key, std::string_view(*bytes).substr(10, 32));
  return key;
}

Result<MinisignSignature> read_minisign_signature(std::string_view base64_text) {
  auto text = decode_file_text(base64_text);
  if (!text) return fail(text.error());
  auto lines = lines_of(*text);
  if (lines.size() < 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix)) {
    return fail(kInvalidEncoding);
  }
  // 74 bytes: 2 for the algorithm, 8 for the key id and 64 for the signature.
  auto bytes = decode_line(lines[1], 74);
  if (!bytes) return fail(bytes.error());
  auto global = decode_line(lines[3], 64);
  if (!global) return fail(global.error());
  auto prehashed = read_algorithm(*bytes);
  if (!prehashed) return fail(prehashed.error());
  MinisignSignature signature;
  signature.prehashed = *prehashed;
  copy_bytes(signature.key_id, std::string_view(*bytes).substr(2, 8));
  copy_bytes(signature.signature, std::string_view(*bytes).substr(10, 64));
  // Kept without its prefix, because the global signature covers exactly the text behind it.
  signature.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  copy_bytes(signature.global_signature, *global);
  return signature;
}

Status verify_minisign(std::string_view data, const MinisignSignature& signature, const MinisignPublicKey& key) {
  // The key id only tells a wrong key apart from a bad signature; the proof comes from the checks
  // below.
  if (signature.key_id != key.key_id) return fail("The signature was created with a different key than the one provided");
  if (!sodium_ready()) return fail("the cryptographic library could not be initialised");
  std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
  const auto* message = reinterpret_cast<const unsigned char*>(data.data());
  std::size_t message_size = data.size();
  // For prehashed signatures the 64-byte digest takes the place of the data as the signed message.
  if (signature.prehashed) {
    crypto_generichash(digest.data(), digest.size(), message, message_size, nullptr, 0);
    message = digest.data();
    message_size = digest.size();
  }
  if (crypto_sign_verify_detached(signature.signature.data(), message, message_size, key.key.data()) != 0) {
    return fail(kVerificationFailed);
  }
  // The global signature covers the 64 signature bytes followed by the trusted comment, so
  // changing either one makes this second check fail.
  std::string global(signature.signature.begin(), signature.signature.end());
  global += signature.trusted_comment;
  if (crypto_sign_verify_detached(signature.global_signature.data(), reinterpret_cast<const unsigned char*>(global.data()),
                                  global.size(), key.key.data()) != 0) {
    return fail(kVerificationFailed);
  }
  return done();
}

Status verify_package_signature(std::string_view data, std::string_view signature_base64,
                                std::string_view pubkey_base64) {
  auto key = read_minisign_public_key(pubkey_base64);
  if (!key) return fail(key.error());
  auto signature = read_minisign_signature(signature_base64);
  if (!signature) return fail(signature.error());
  return verify_minisign(data, *signature, *key);
}

}  // namespace qmh::updater
