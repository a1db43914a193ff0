/*
 * Checks the server's half of the SRP password proof against answers worked out by a client
 * library. A known answer runs through the steps in order: a verifier from pool, user, password
 * and salt, the server's values from the verifier and a fixed secret b, the session key from the
 * client's public value, and last the claim signature under that key. The test plays the client by
 * computing that public value from the secret a. Salt and b are fixed there so the results repeat;
 * the later tests let the service choose them.
 */
#include "crypto/srp.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>

#include <string>

#include "crypto/bignum.h"

namespace qmh::service {
namespace {

// The length is in characters, not copies: repeat("abcdef", 240) holds 40 copies. A part that does
// not fit evenly is cut off, and an empty part would never end the loop.
std::string repeat(const std::string& part, std::size_t length) {
  std::string out;
  while (out.size() < length) out += part;
  return out.substr(0, length);
}

// Normally gives 2 to the power of the exponent, modulo the 3072-bit prime: the client's public
// value for its secret. With modulus_multiple the first argument is instead a decimal factor of
// the prime, so "1" gives the prime itself and "2" its double.
std::string rfc3526_hex_of(const std::string& exponent_hex, bool modulus_multiple = false) {
  // Given nullptr, OpenSSL allocates a new number, which the Bignum then owns.
  Bignum n(BN_get_rfc3526_prime_3072(nullptr));
  auto ctx = new_bignum_context();
  Bignum out = new_bignum();
  if (modulus_multiple) {
    BN_mul_word(n.get(), std::stoul(exponent_hex));
    BN_copy(out.get(), n.get());
  } else {
    Bignum g = new_bignum();
    BN_set_word(g.get(), 2);
    BN_mod_exp(out.get(), g.get(), bignum_from_hex(exponent_hex).get(), n.get(), ctx.get());
  }
  // OpenSSL allocates this text, so it is copied into a string and released with OPENSSL_free, not
  // delete.
  char* hex = BN_bn2hex(out.get());
  std::string text(hex);
  OPENSSL_free(hex);
  // BN_bn2hex writes capitals. The step through unsigned char matters because tolower is undefined
  // for negative values.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Known answers computed with amazon-cognito-identity-js 6.3.22: its
// AuthenticationHelper derived `key` from (a, B, salt, password) and signed
// the claim as CognitoUser does. The salts cover a plain one, one whose top
// bit is set, one with leading zero bytes and the single byte zero.
struct KnownAnswer {
  const char* pool;
  const char* user;
  const char* password;
  const char* salt_hex;
  // The client's secret a, from which the test computes the public value; b_hex is the server's
  // secret, which the service normally picks itself.
  std::string a_hex;
  std::string b_hex;
  const char* secret_block;
  const char* timestamp;
  const char* key_hex;
  const char* signature;
};

// The last row has another pool and a name and password beyond ASCII, so the answers also depend
// on the pool's name and on the exact UTF-8 bytes.
const KnownAnswer kKnownAnswers[] = {
    {"QMHLOCAL1", "olivia.owner", "Harbor!Sample42", "3a5f0c9e11d24b7f8a6e2c4d9b0f1e27",
     repeat("5c1e", 256), repeat("7d9a", 64), "c2VjcmV0LWJsb2NrLTE=", "Tue Jan 2 03:04:05 UTC 2024",
     "cd34e53b6f87afd3776b6462f31d8531", "AirGwNM2vrOojr3f9Y6N/rG3OLOaijng7wggI0uKaZs="},
    {"QMHLOCAL1", "adam.admin", "Another#Secret99", "f157c5e2bde44da91ff9b17adee2eae6",
     repeat("9", 256), repeat("e", 64), "AAECAwQFBgcICQ==", "Sun Dec 31 23:59:59 UTC 2023",
     "a79d36c4c551a9e5975c29f5650cbfc3", "rdflxMSRirXo/cxAPGgPKWKJqmwLT+xi8obT2UQB/y4="},
    {"QMHLOCAL1", "wes", "ZZZZZZZZZZZZa1!", "0000a1b2c3d4e5f60718293a4b5c6d7e", repeat("1", 256),
     repeat("8", 64), "/////w==", "Mon Feb 12 10:00:00 UTC 2024",
     "6914f3128ac980fdcfe75857c72d634c", "6XJm94NZSSvxlfQJWYgHlyA7+hqSc8dr89q2Vox85Kc="},
    {"POOLTWO", "Zoë.Ünïcode", "Pässwörd€2024xyz", "00", repeat("abcdef", 240),
     repeat("0123456789abcdef", 64), "cXVpbGw=", "Wed Mar 6 07:08:09 UTC 2024",
     "d5804ba483f9e9bef8b772398ed2f4b6", "eSiQve1Enyi7th1dk4b3QdCXTCn1Tj8AFRpNOjbv0yg="},
};

TEST(Srp, ServerDerivesTheLibrarysKeyAndSignature) {
  for (const auto& c : kKnownAnswers) {
    SCOPED_TRACE(c.user);
    auto verifier = srp::make_verifier(c.pool, c.user, c.password, *from_hex(c.salt_hex));
    auto server = srp::server_values(verifier.verifier, *from_hex(c.b_hex));
    auto key = srp::session_key(rfc3526_hex_of(c.a_hex), server, verifier.verifier);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(to_hex(*key), c.key_hex);
    auto signature =
        srp::claim_signature(*key, c.pool, c.user, *base64_decode(c.secret_block), c.timestamp);
    EXPECT_EQ(base64_encode(signature), c.signature);
  }
}

// Only the password's last digit differs from the first known answer. A key still comes out, since
// this step cannot tell a wrong password; the mismatch shows when the two sides compare
// signatures.
TEST(Srp, WrongPasswordGivesAnotherKey) {
  const auto& c = kKnownAnswers[0];
  auto verifier = srp::make_verifier(c.pool, c.user, "Harbor!Sample43", *from_hex(c.salt_hex));
  auto server = srp::server_values(verifier.verifier, *from_hex(c.b_hex));
  auto key = srp::session_key(rfc3526_hex_of(c.a_hex), server, verifier.verifier);
  ASSERT_TRUE(key.has_value());
  EXPECT_NE(to_hex(*key), c.key_hex);
}

TEST(Srp, RefusesClientValuesTheProtocolForbids) {
  auto verifier = srp::make_verifier("QMHLOCAL1", "sam", "Staff!Sample42");
  auto server = srp::new_server_values(verifier.verifier);
  struct Case {
    const char* name;
    std::string a_hex;
  };
  // Zero, the modulus and its double are all 0 modulo the prime, which would make the shared
  // secret 0 whatever the password. The 5000 hex digits are 20000 bits, far more than the 3072 of
  // the modulus.
  const Case cases[] = {
      {"zero", "0"},
      {"zero padded", "0000"},
      {"the modulus", rfc3526_hex_of("1", true)},
      {"twice the modulus", rfc3526_hex_of("2", true)},
      {"not hex", "12zz"},
      {"empty", ""},
      {"sign", "-5"},
      {"oversized", std::string(5000, 'f')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(srp::client_public_acceptable(c.a_hex));
    // The key step must refuse the value by itself, so a caller that did not ask
    // client_public_acceptable first gets no key either.
    EXPECT_FALSE(srp::session_key(c.a_hex, server, verifier.verifier).has_value());
  }
}

TEST(Srp, FreshVerifiersUseFreshSalts) {
  // No salt is passed, so make_verifier picks one of 16 bytes. The same password then gives a
  // different verifier each time.
  auto first = srp::make_verifier("QMHLOCAL1", "sam", "Staff!Sample42");
  auto second = srp::make_verifier("QMHLOCAL1", "sam", "Staff!Sample42");
  EXPECT_EQ(first.salt.size(), 16u);
  EXPECT_NE(first.salt, second.salt);
  EXPECT_NE(first.verifier, second.verifier);
}

}  // namespace
}  // namespace qmh::service
