/*
 * Turns a password into a stored verifier and later proves knowledge of that password without
 * receiving it. The verifier feeds new_server_values, whose result must be kept until the client's
 * A arrives, because session_key needs the same b and B together with the same verifier. The key
 * from session_key then goes to claim_signature, whose output can be compared with the client's
 * claim. The group constants are shared, built on first use and only read afterwards.
 */
#include "crypto/srp.h"

#include <stdexcept>

#include "crypto/bignum.h"

namespace qmh::service::srp {
namespace {

constexpr std::string_view kModulusHex =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD1"
    "29024E088A67CC74020BBEA63B139B22514A08798E3404DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245"
    "E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3D"
    "C2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF5F"
    "83655D23DCA3AD961C62F356208552BB9ED529077096966D"
    "670C354E4ABC9804F1746C08CA18217C32905E462E36CE3B"
    "E39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9"
    "DE2BCBF6955817183995497CEA956AE515D2261898FA0510"
    "15728E5A8AAAC42DAD33170D04507A33A85521ABDF1CBA64"
    "ECFB850458DBEF0A8AEA71575D060C7DB3970F85A6E1E4C7"
    "ABF5AE8CDB0933D71E8C94E04A25619DCEE3D2261AD2EE6B"
    "F12FFA06D98A0864D87602733EC86A64521F2B18177B200C"
    "BBE117577A615D6C770988C0BAD946E208E24FA074E5AB31"
    "43DB5BFCE0FD108E4B82D120A93AD2CAFFFFFFFFFFFFFFFF";

constexpr std::size_t kSecretExponentBytes = 64;

Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// N, g and k = H(pad(N) | pad(g)), built once.
struct Group {
  Bignum n = bignum_from_hex(kModulusHex);
  Bignum g = new_bignum();
  Bignum k;
  // n and g exist before this body runs, but g must be set to 2 before k is hashed from it.
  Group() {
    BN_set_word(g.get(), 2);
    k = bignum_from_bytes(sha256(concat(padded_bytes(n.get()), padded_bytes(g.get()))));
  }
};

const Group& group() {
  static const Group instance;
  return instance;
}

Bignum mod_exp(const BIGNUM* base, const BIGNUM* exponent, BN_CTX* ctx) {
  Bignum out = new_bignum();
  if (!BN_mod_exp(out.get(), base, exponent, group().n.get(), ctx))
    throw std::runtime_error("modular exponentiation failed");
  return out;
}

}  // namespace

Verifier make_verifier(std::string_view pool_name, std::string_view username,
                       std::string_view password, const Bytes& salt) {
  // Only the username and password have a separator: pool "p1", user "ann" and password "x" give
  // "p1ann:x".
  std::string identity = std::string(pool_name) + std::string(username) + ":" + std::string(password);
  // The client reads SALT back as an integer, so x hashes its padded form.
  Bytes salt_padded = padded_bytes(bignum_from_bytes(salt).get());
  Bignum x = bignum_from_bytes(sha256(concat(salt_padded, sha256(bytes_of(identity)))));
  auto ctx = new_bignum_context();
  Bignum v = mod_exp(group().g.get(), x.get(), ctx.get());
  // The salt goes back as it was passed in, not padded; neither the password nor x leaves this
  // function.
  return {salt, bignum_bytes(v.get())};
}

Verifier make_verifier(std::string_view pool_name, std::string_view username,
                       std::string_view password) {
  return make_verifier(pool_name, username, password, random_bytes(16));
}

ServerValues server_values(const Bytes& verifier, const Bytes& b) {
  const Group& grp = group();
  auto ctx = new_bignum_context();
  Bignum v = bignum_from_bytes(verifier);
  Bignum exponent = bignum_from_bytes(b);
  Bignum kv = new_bignum();
  Bignum big_b = new_bignum();
  // Toy numbers: with N = 23, k = 3, v = 4 and b = 5, kv is 12, 2^5 mod 23 is 9, and B is 21.
  if (!BN_mod_mul(kv.get(), grp.k.get(), v.get(), grp.n.get(), ctx.get()) ||
      !BN_mod_add(big_b.get(), kv.get(), mod_exp(grp.g.get(), exponent.get(), ctx.get()).get(),
                  grp.n.get(), ctx.get()))
    throw std::runtime_error("computing B failed");
  return {b, to_hex(bignum_bytes(big_b.get()))};
}

ServerValues new_server_values(const Bytes& verifier) {
  for (;;) {
    ServerValues values = server_values(verifier, random_bytes(kSecretExponentBytes));
    // B mod N = 0 would let the client skip the password; draw again.
    if (!values.b_public_hex.empty()) return values;
  }
}

bool client_public_acceptable(std::string_view a_public_hex) {
  Bignum a = bignum_from_hex(a_public_hex);
  if (!a) return false;
  auto ctx = new_bignum_context();
  Bignum rem = new_bignum();
  // The remainder is tested, not A itself, since A = N or 2N would also make S zero whatever the
  // password.
  if (!BN_mod(rem.get(), a.get(), group().n.get(), ctx.get())) return false;
  return !BN_is_zero(rem.get());
}

std::optional<Bytes> session_key(std::string_view a_public_hex, const ServerValues& server,
                                 const Bytes& verifier) {
  // Checked again here, so the result does not depend on the caller having done it.
  if (!client_public_acceptable(a_public_hex)) return std::nullopt;
  const Group& grp = group();
  auto ctx = new_bignum_context();
  Bignum a = bignum_from_hex(a_public_hex);
  Bignum big_b = bignum_from_hex(server.b_public_hex);
  Bignum u = bignum_from_bytes(sha256(concat(padded_bytes(a.get()), padded_bytes(big_b.get()))));
  // With u = 0, v^u is 1 and the verifier would drop out of S.
  if (BN_is_zero(u.get())) return std::nullopt;

  // S = (A * v^u)^b mod N
  Bignum v = bignum_from_bytes(verifier);
  // The client reaches the same S from its side. Continuing the toy numbers with g = 2, x = 2, a =
  // 3 and u = 2: A is 8, v^u is 16, the base is 128 mod 23 = 13, and 13^5 mod 23 is 4. The client
  // takes B - kv = 9 and raises it to a + ux = 7, which is also 4.
  Bignum base = new_bignum();
  if (!BN_mod_mul(base.get(), a.get(), mod_exp(v.get(), u.get(), ctx.get()).get(), grp.n.get(),
                  ctx.get()))
    throw std::runtime_error("computing S failed");
  Bignum s = mod_exp(base.get(), bignum_from_bytes(server.b).get(), ctx.get());

  // HKDF-SHA256 with salt pad(u), input pad(S), info "Caldera Derived Key", one block.
  Bytes prk = hmac_sha256(padded_bytes(u.get()), padded_bytes(s.get()));
  Bytes info = bytes_of("Caldera Derived Key");
  // HKDF numbers its output blocks from 1; one 32-byte block covers the 16 bytes kept below.
  info.push_back(0x01);
  Bytes okm = hmac_sha256(prk, info);
  okm.resize(16);
  return okm;
}

Bytes claim_signature(const Bytes& key, std::string_view pool_name, std::string_view user_id,
                      const Bytes& secret_block, std::string_view timestamp) {
  // The parts are joined without separators, so their order must match the client's exactly.
  Bytes message = bytes_of(pool_name);
  message = concat(std::move(message), bytes_of(user_id));
  message = concat(std::move(message), secret_block);
  message = concat(std::move(message), bytes_of(timestamp));
  return hmac_sha256(key, message);
}

}  // namespace qmh::service::srp
