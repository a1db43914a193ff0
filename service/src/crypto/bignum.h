#pragma once
// Owned OpenSSL big numbers and the hex forms the sign-in library uses.
#include <openssl/bn.h>

#include <memory>
#include <string>
#include <string_view>

#include "crypto/bytes.h"

namespace qmh::service {

struct BignumDeleter {
  void operator()(BIGNUM* n) const { BN_clear_free(n); }
};
using Bignum = std::unique_ptr<BIGNUM, BignumDeleter>;

struct BignumContextDeleter {
  void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
using BignumContext = std::unique_ptr<BN_CTX, BignumContextDeleter>;

Bignum new_bignum();
BignumContext new_bignum_context();
// Hex digits of either case, any length (the library sends them unpadded).
Bignum bignum_from_hex(std::string_view hex);
Bignum bignum_from_bytes(const Bytes& bytes);
Bytes bignum_bytes(const BIGNUM* n);
// Minimal big-endian hex, padded to even length, with "00" in front when the
// first nibble is 8 or more: the library hashes this form, not a fixed width.
std::string pad_hex(const BIGNUM* n);
Bytes padded_bytes(const BIGNUM* n);

}  // namespace qmh::service
