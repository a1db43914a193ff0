#pragma once
// Files that hold secrets: created with mode 0600 from the start and
// renamed into place, so no reader ever sees a partial or world-readable key.
#include <filesystem>
#include <optional>
#include <string>

#include "core/result.h"

namespace qmh::service {

qmh::Status write_private_file(const std::filesystem::path& path, const std::string& content);
qmh::Status write_public_file(const std::filesystem::path& path, const std::string& content);
std::optional<std::string> read_file(const std::filesystem::path& path);

}  // namespace qmh::service
