#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/embedded_asset_table.h"

namespace qmh::assets {

// One whole Brotli stream decoded into a new buffer; nullopt when the
// stream is damaged or incomplete.
std::optional<std::string> inflate_brotli(std::span<const unsigned char> compressed);

// The uncompressed content of the entry under `key`, decoded anew on every
// call; nullopt when absent or undecodable.
std::optional<std::string> inflate_asset(const EmbeddedAssetTable& table, std::string_view key);

}  // namespace qmh::assets
