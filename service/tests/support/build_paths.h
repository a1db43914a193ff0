#pragma once
// Where this build put the service binary and the stand-in's TLS folder.
#include <filesystem>

namespace qmh::service::testing {

std::filesystem::path service_binary_path();
std::filesystem::path standin_tls_path();

}  // namespace qmh::service::testing
