#pragma once
// Server side of the secure-remote-password sign-in as the sign-in library
// computes it: the 3072-bit group of RFC 3526, g = 2, SHA-256, hashes over
// pad_hex forms, and a 16-byte HKDF key that signs the password claim.
#include <optional>
#include <string>
#include <string_view>

#include "crypto/bytes.h"

namespace qmh::service::srp {

struct Verifier {
  Bytes salt;
  Bytes verifier;
};

// x = H(pad(salt) | H(pool_name + username + ":" + password)), v = g^x mod N.
Verifier make_verifier(std::string_view pool_name, std::string_view username,
                       std::string_view password, const Bytes& salt);
Verifier make_verifier(std::string_view pool_name, std::string_view username,
                       std::string_view password);

struct ServerValues {
  Bytes b;             // the server's secret exponent
  std::string b_public_hex;  // B = (k*v + g^b) mod N, as sent to the client
};

// With the secret exponent given, for known-answer tests.
ServerValues server_values(const Bytes& verifier, const Bytes& b);
ServerValues new_server_values(const Bytes& verifier);

// False for what the protocol forbids: not hex, or A mod N = 0.
bool client_public_acceptable(std::string_view a_public_hex);

// The 16-byte key both sides derive; nothing when A is unacceptable or u = 0.
std::optional<Bytes> session_key(std::string_view a_public_hex, const ServerValues& server,
                                 const Bytes& verifier);

// HMAC(key, pool_name | user_id | secret_block | timestamp), which the client
// sends base64-encoded as its password claim.
Bytes claim_signature(const Bytes& key, std::string_view pool_name, std::string_view user_id,
                      const Bytes& secret_block, std::string_view timestamp);

}  // namespace qmh::service::srp
