#pragma once
// Where this build made the HTTP tests' TLS authority and certificates.
#include <string>

namespace qmh::testing {

std::string tls_test_dir();

}  // namespace qmh::testing
