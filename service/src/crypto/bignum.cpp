/*
 * Creates OpenSSL numbers inside owning pointers and converts them to and from hex and big-endian
 * bytes. Failed allocations throw, while unusable hex gives null, which callers have to check.
 */
#include "crypto/bignum.h"

#include <cctype>
#include <stdexcept>

namespace qmh::service {

Bignum new_bignum() {
  Bignum n(BN_new());
  if (!n) throw std::bad_alloc();
  return n;
}

BignumContext new_bignum_context() {
  BignumContext c(BN_CTX_new());
  if (!c) throw std::bad_alloc();
  return c;
}

Bignum bignum_from_hex(std::string_view hex) {
  if (hex.empty() || hex.size() > 4096) return nullptr;
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return nullptr;
  std::string text(hex);
  BIGNUM* raw = nullptr;
  if (BN_hex2bn(&raw, text.c_str()) != static_cast<int>(text.size())) {
    BN_clear_free(raw);
    return nullptr;
  }
  return Bignum(raw);
}

Bignum bignum_from_bytes(const Bytes& bytes) {
  Bignum n(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
  if (!n) throw std::bad_alloc();
  return n;
}

Bytes bignum_bytes(const BIGNUM* n) {
  Bytes out(BN_num_bytes(n));
  BN_bn2bin(n, out.data());
  return out;
}

Bytes padded_bytes(const BIGNUM* n) {
  Bytes out = bignum_bytes(n);
  // Zero has no bytes and becomes 00; 0x80 becomes 00 80, while 0x7f stays as it is.
  if (out.empty() || out.front() >= 0x80) out.insert(out.begin(), 0);
  return out;
}

std::string pad_hex(const BIGNUM* n) { return to_hex(padded_bytes(n)); }

}  // namespace qmh::service
