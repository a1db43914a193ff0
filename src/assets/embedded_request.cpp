/*
 * Answers a request address from the embedded table: the query, fragment and origin are cut off,
 * and the remaining path is resolved to bytes, a type and perhaps a policy header. A failed lookup
 * becomes a 500 with the error as its text.
 */
#include "assets/embedded_request.h"

#include "assets/resolve_asset.h"

namespace qmh::assets {

SchemeResponse serve_embedded_request(const EmbeddedAssetTable& table, std::string_view request_uri,
                                      std::string_view origin) {
  std::string_view uri = request_uri.substr(0, request_uri.find_first_of("?#"));
  // An address outside the origin is resolved as an empty path.
  std::string_view raw_path = uri.starts_with(origin) ? uri.substr(origin.size()) : std::string_view{};

  SchemeResponse response;
  Result<ResolvedAsset> asset = resolve_asset(table, raw_path);
  if (!asset) {
    response.status = 500;
    response.headers = {{"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", std::string(origin)}};
    response.body = asset.error();
    return response;
  }
  response.headers = {{"Access-Control-Allow-Origin", std::string(origin)}, {"Content-Type", asset->mime_type}};
  if (asset->policy_header) response.headers.emplace_back("Content-Security-Policy", *asset->policy_header);
  response.body = std::move(asset->bytes);
  return response;
}

}  // namespace qmh::assets
