#pragma once
// The RSA key that signs the pool's tokens. It is made on first start and
// kept in the data folder; no key is built into the program.
#include <filesystem>
#include <string>

#include "core/result.h"

namespace qmh::service {

struct SigningKey {
  std::string private_pem;
  std::string public_pem;
};

qmh::Result<SigningKey> load_or_create_signing_key(const std::filesystem::path& data_dir);

}  // namespace qmh::service
