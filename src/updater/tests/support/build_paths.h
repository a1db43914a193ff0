#pragma once
// Where this build put the update host and the stand-in's TLS folder.
#include <filesystem>

namespace qmh::updater::testing {

std::filesystem::path update_host_binary_path();
std::filesystem::path standin_tls_path();

}  // namespace qmh::updater::testing
