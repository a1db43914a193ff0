#pragma once
// Verification of minisign signatures (Ed25519, over the BLAKE2b-512 digest
// of the file or over the file itself, plus the global signature over the
// trusted comment), as the update publisher signs packages. Key and
// signature arrive as Base64 of the complete text of their files.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/result.h"

namespace qmh::updater {

struct MinisignPublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
  // "ED": the signature covers the BLAKE2b-512 digest; "Ed": the bytes.
  bool prehashed = false;
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};
};

Result<MinisignPublicKey> read_minisign_public_key(std::string_view base64_text);
Result<MinisignSignature> read_minisign_signature(std::string_view base64_text);

Status verify_minisign(std::string_view data, const MinisignSignature& signature, const MinisignPublicKey& key);

// Reads both texts and verifies `data`, with the texts the page receives.
Status verify_package_signature(std::string_view data, std::string_view signature_base64,
                                std::string_view pubkey_base64);

}  // namespace qmh::updater
