/*
 * Maps a page path to a table entry by trying up to four keys in order and taking the first whose
 * content inflates. The page itself comes last, so an unknown path such as "orders/7" is answered
 * with index.html; the failure is reached only when that entry cannot be had either.
 */
#include "assets/resolve_asset.h"

#include <array>

#include "assets/asset_key.h"
#include "assets/content_type.h"
#include "assets/inflate_asset.h"
#include "assets/utf8_text.h"

namespace qmh::assets {

Result<ResolvedAsset> resolve_asset(const EmbeddedAssetTable& table, std::string_view raw_path) {
  if (raw_path.ends_with('/')) raw_path.remove_suffix(1);
  std::string decoded = to_valid_utf8(percent_decode(raw_path));
  std::string requested;
  if (decoded.empty()) {
    requested = "index.html";
  } else {
    requested = decoded.starts_with('/') ? decoded.substr(1) : decoded;
  }

  const std::array<std::string, 4> candidates = {requested, requested + ".html", requested + "/index.html",
                                                 "index.html"};
  for (const std::string& candidate : candidates) {
    std::string key = asset_key(candidate);
    std::optional<std::string> content = inflate_asset(table, key);
    if (!content) continue;
    ResolvedAsset asset;
    // Only pages are made valid UTF-8; the same repair would damage images and other binary
    // content.
    asset.bytes = key.ends_with(".html") ? to_valid_utf8(*content) : std::move(*content);
    // Typed by the requested name, not by the candidate that matched.
    asset.mime_type = mime_type_for(asset.bytes, requested);
    return asset;
  }
  return fail("asset not found: " + requested);
}

}  // namespace qmh::assets
