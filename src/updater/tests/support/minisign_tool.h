#pragma once
// Key pairs and signatures made by the minisign program itself, so the
// host's verifier is checked against the reference tool. The keys live in
// a test's scratch folder; no secret key is ever committed.
#include <filesystem>
#include <string>
#include <string_view>

namespace qmh::updater::testing {

std::string base64_of(std::string_view bytes);

struct MinisignKeyPair {
  std::filesystem::path public_key_file;
  std::filesystem::path secret_key_file;
  // The `pubkey` setting: Base64 of the public-key file.
  std::string pubkey() const;
};

MinisignKeyPair make_minisign_key_pair(const std::filesystem::path& folder, const std::string& name);

// The `signature` text of a manifest: Base64 of the signature file of
// `file`, pre-hashed ("ED") or, with `legacy`, over the bytes ("Ed").
std::string sign_with_minisign(const MinisignKeyPair& keys, const std::filesystem::path& file, bool legacy = false,
                               const std::string& trusted_comment = "timestamp:1700000000\tfile:package");

}  // namespace qmh::updater::testing
