#pragma once
#include <filesystem>

namespace qmh::capability {

// The form in which scoped paths are compared: absolute, without "." or
// ".." steps, and with every symlink of its existing part resolved, so that
// neither ".." nor a link can lead out of a scope. A relative path stays
// relative (no scope admits one).
std::filesystem::path resolve_path(const std::filesystem::path& path);

}  // namespace qmh::capability
