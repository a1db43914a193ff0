#pragma once
// The web application's build output, compiled into the program: one
// Brotli stream per file, looked up by its rooted path ("/index.html").
#include <span>
#include <string_view>

namespace qmh::assets {

struct EmbeddedAsset {
  std::string_view path;
  std::span<const unsigned char> compressed;
};

// Digests that belong to one page alone.
struct PageDigests {
  std::string_view page;
  std::span<const std::string_view> digests;
};

struct EmbeddedAssetTable {
  // Sorted by path, so lookup is a binary search and nothing is built at
  // start-up.
  std::span<const EmbeddedAsset> assets;
  // "'sha256-<Base64>'" of every script's uncompressed bytes, for a
  // content-security policy; none is configured, so nothing reads them.
  std::span<const std::string_view> script_hashes;
  std::span<const PageDigests> page_digests;

  const EmbeddedAsset* find(std::string_view key) const;
};

// Defined by the source that the embedding step generates.
const EmbeddedAssetTable& embedded_asset_table();

}  // namespace qmh::assets
