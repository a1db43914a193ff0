/*
 * Computes the client's side of an SRP sign-in in the 3072-bit group of RFC 3526. The constructor
 * draws the secret a_ and derives the public value from it; claim_signature() joins both with the
 * server's values into a shared secret, a short key and the signature. The object that signs must
 * therefore be the one whose a_public_hex() was sent.
 */
#include "support/srp_client.h"

#include <ctime>
#include <stdexcept>

#include "crypto/bignum.h"
#include "crypto/srp.h"

namespace qmh::service::testing {
namespace {

Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The constants of the exchange: the prime n, the generator 2 and the multiplier k, a hash over
// both.
struct Group {
  Bignum n{BN_get_rfc3526_prime_3072(nullptr)};
  Bignum g = new_bignum();
  Bignum k;
  Group() {
    BN_set_word(g.get(), 2);
    k = bignum_from_bytes(sha256(concat(padded_bytes(n.get()), padded_bytes(g.get()))));
  }
};

// Built on first use and shared from then on; the language makes this initialization thread-safe.
const Group& group() {
  static const Group instance;
  return instance;
}

}  // namespace

SrpClient::SrpClient() : a_(random_bytes(32)) {
  auto ctx = new_bignum_context();
  Bignum a_public = new_bignum();
  BN_mod_exp(a_public.get(), group().g.get(), bignum_from_bytes(a_).get(), group().n.get(), ctx.get());
  a_public_hex_ = to_hex(bignum_bytes(a_public.get()));
}

std::string SrpClient::claim_signature(const std::string& pool_name, const std::string& username,
                                       const std::string& password, const std::string& b_public_hex,
                                       const std::string& salt_hex, const std::string& secret_block,
                                       const std::string& timestamp) const {
  const Group& grp = group();
  auto ctx = new_bignum_context();
  Bignum a_public = bignum_from_hex(a_public_hex_);
  Bignum b_public = bignum_from_hex(b_public_hex);
  // The order is part of the result: client value first, then server value.
  Bignum u = bignum_from_bytes(sha256(concat(padded_bytes(a_public.get()), padded_bytes(b_public.get()))));
  // No separator between pool and user: "abc", "sam" and "pw" give "abcsam:pw".
  Bytes identity = bytes_of(pool_name + username + ":" + password);
  Bignum x = bignum_from_bytes(
      sha256(concat(padded_bytes(bignum_from_hex(salt_hex).get()), sha256(identity))));

  // S = (B - k * g^x) ^ (a + u * x) mod N
  Bignum gx = new_bignum(), kgx = new_bignum(), base = new_bignum();
  Bignum ux = new_bignum(), exponent = new_bignum(), s = new_bignum();
  BN_mod_exp(gx.get(), grp.g.get(), x.get(), grp.n.get(), ctx.get());
  BN_mod_mul(kgx.get(), grp.k.get(), gx.get(), grp.n.get(), ctx.get());
  // BN_mod_sub keeps the base within 0 to n - 1 even when B is the smaller number.
  BN_mod_sub(base.get(), b_public.get(), kgx.get(), grp.n.get(), ctx.get());
  BN_mul(ux.get(), u.get(), x.get(), ctx.get());
  // The exponent stays unreduced; taking it mod n would change the power.
  BN_add(exponent.get(), bignum_from_bytes(a_).get(), ux.get());
  BN_mod_exp(s.get(), base.get(), exponent.get(), grp.n.get(), ctx.get());

  // HKDF with u as salt: this extracts, and the next HMAC expands. The byte 0x01 numbers the first
  // block, whose 32 bytes are cut to 16.
  Bytes prk = hmac_sha256(padded_bytes(u.get()), padded_bytes(s.get()));
  Bytes info = bytes_of("Caldera Derived Key");
  info.push_back(0x01);
  Bytes key = hmac_sha256(prk, info);
  key.resize(16);
  auto block = base64_decode(secret_block);
  if (!block) throw std::invalid_argument("SECRET_BLOCK is not base64");
  return base64_encode(srp::claim_signature(key, pool_name, username, *block, timestamp));
}

std::string claim_timestamp(std::int64_t seconds) {
  // Fixed English names, where strftime would follow the locale.
  static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[64];
  // The day has no leading zero: 0 seconds gives "Thu Jan 1 00:00:00 UTC 1970".
  std::snprintf(text, sizeof text, "%s %s %d %02d:%02d:%02d UTC %d", days[parts.tm_wday],
                months[parts.tm_mon], parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                parts.tm_year + 1900);
  return text;
}

}  // namespace qmh::service::testing
