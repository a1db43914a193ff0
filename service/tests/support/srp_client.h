#pragma once
// The client half of the SRP sign-in, written from the published algorithm
// for tests that need to answer the pool's PASSWORD_VERIFIER themselves
// (the Node tests use the real sign-in library).
#include <string>

#include "crypto/bytes.h"

namespace qmh::service::testing {

class SrpClient {
 public:
  SrpClient();
  const std::string& a_public_hex() const { return a_public_hex_; }

  // PASSWORD_CLAIM_SIGNATURE (base64) for the challenge's SRP_B, SALT and
  // SECRET_BLOCK.
  std::string claim_signature(const std::string& pool_name, const std::string& username,
                              const std::string& password, const std::string& b_public_hex,
                              const std::string& salt_hex, const std::string& secret_block,
                              const std::string& timestamp) const;

 private:
  Bytes a_;
  std::string a_public_hex_;
};

// "ddd MMM D HH:mm:ss UTC YYYY" for a time, as the library writes it.
std::string claim_timestamp(std::int64_t seconds);

}  // namespace qmh::service::testing
