#pragma once
// The embedded-asset scheme: every request of the page to its own origin.
#include <string_view>

#include "assets/embedded_asset_table.h"
#include "assets/scheme_response.h"

namespace qmh::assets {

// Never fails: a failed resolution is a 500 answer. `origin` is the page's
// origin ("qmh://app.localhost"), the root cut from the URI and the value
// of Access-Control-Allow-Origin.
SchemeResponse serve_embedded_request(const EmbeddedAssetTable& table, std::string_view request_uri,
                                      std::string_view origin);

}  // namespace qmh::assets
