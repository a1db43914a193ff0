#pragma once
// Identity of the local user pool. The web build's settings name the same
// pool and app client; the tokens' `aud` is the client id and `iss` the pool.
#include <string>

namespace qmh::service {

struct PoolSettings {
  std::string pool_id = "us-east-1_QMHLOCAL1";
  std::string client_id = "qmhlocalclient0000000000";
  std::string issuer_base = "https://idp.qmh.localhost";

  // The SRP hashes use the part of the pool id after "_".
  std::string pool_name() const { return pool_id.substr(pool_id.find('_') + 1); }
  std::string issuer() const { return issuer_base + "/" + pool_id; }
};

}  // namespace qmh::service
