#pragma once
// A request path of the page turned into one file of the table.
#include <optional>
#include <string>
#include <string_view>

#include "assets/embedded_asset_table.h"
#include "core/result.h"

namespace qmh::assets {

struct ResolvedAsset {
  std::string bytes;
  std::string mime_type;
  std::optional<std::string> policy_header;
};

// Tries the path, the path with ".html", its folder's "index.html" and
// then the page itself; fails with "asset not found: " and the path.
Result<ResolvedAsset> resolve_asset(const EmbeddedAssetTable& table, std::string_view raw_path);

}  // namespace qmh::assets
