#include "app/asset_schemes.h"

namespace qmh::app {

void register_asset_schemes(WebKitWebContext*, const qmh::assets::EmbeddedAssetTable&, std::filesystem::path,
                            std::function<bool(const std::filesystem::path&)>) {}

}  // namespace qmh::app
