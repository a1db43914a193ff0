#pragma once
#include <string>
#include <string_view>

namespace qmh::assets {

// The table key of a path: rooted, split at "/" and "\", empty and "."
// components dropped, ".." kept, so no key reaches outside the table.
std::string asset_key(std::string_view path);

}  // namespace qmh::assets
