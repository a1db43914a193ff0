#pragma once
// Registers the two custom schemes on the web context: the embedded web
// application at the page's fixed origin, and the asset protocol for
// files of the private temporary folder. Call once, on the main thread,
// before the web view is created.
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>

#include "assets/embedded_asset_table.h"

namespace qmh::app {

void register_asset_schemes(WebKitWebContext* context, const qmh::assets::EmbeddedAssetTable& table,
                            std::filesystem::path temp_dir,
                            std::function<bool(const std::filesystem::path&)> extra_allowed);

}  // namespace qmh::app
