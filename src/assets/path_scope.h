#pragma once
// Whether a path lies inside a folder once every symbolic link on the way
// has been followed, so a link cannot lead a check outside.
#include <filesystem>

#include "core/result.h"

namespace qmh::assets {

// The absolute path with every existing symbolic link resolved and no "."
// or ".." left; the part that does not exist yet is kept as written.
Result<std::filesystem::path> resolve_links(const std::filesystem::path& path);

// True when `path` names something below `folder`, not the folder itself.
// Both are compared as given: pass resolved paths.
bool lies_below(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace qmh::assets
