/*
 * Looks up an asset by exact path; the binary search yields the first path not below the key,
 * hence the final comparison.
 */
#include "assets/embedded_asset_table.h"

#include <algorithm>

namespace qmh::assets {

const EmbeddedAsset* EmbeddedAssetTable::find(std::string_view key) const {
  auto it = std::lower_bound(assets.begin(), assets.end(), key,
                             [](const EmbeddedAsset& asset, std::string_view k) { return asset.path < k; });
  if (it == assets.end() || it->path != key) return nullptr;
  return &*it;
}

}  // namespace qmh::assets
