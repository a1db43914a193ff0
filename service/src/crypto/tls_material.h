#pragma once
// The local certificate authority and the server certificate it signs, for
// the HTTPS port. The local host build trusts DIR/ca.pem.
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"

namespace qmh::service {

struct TlsFiles {
  std::filesystem::path ca_cert, ca_key, server_cert, server_key;
  explicit TlsFiles(const std::filesystem::path& dir);
};

// Names the server certificate is valid for.
const std::vector<std::string>& server_certificate_names();

// Creates what is missing: a new CA (and then a new server certificate), or
// only a server certificate signed by the existing CA. Present files stay.
qmh::Status ensure_tls_material(const std::filesystem::path& dir);

}  // namespace qmh::service
