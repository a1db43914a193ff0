#pragma once
// Turns the page's catalogue lookup into the provider's request: the page
// names the provider and its query; the host adds the address and the
// credentials from its own settings.
//
//   {provider: "icecat" | "search", query: [[name, value]...]}
//
// The data-sheet provider's address is its base, "/?", the query, then
// `shopname`, with the `api-token` and `content-token` headers; the search
// provider's is its host, "/search.json?", the query, then `api_key`.
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/catalogue_settings.h"
#include "core/result.h"
#include "http/http_client.h"

namespace qmh::catalogue {

// The names of the settings the provider lacks, in the order it reads them.
struct MissingSettings {
  std::vector<std::string> names;
};

using ProviderRequest = std::variant<MissingSettings, http::Request>;

// Fails, with the text the page sees, on arguments it cannot use.
Result<ProviderRequest> provider_request(const CatalogueSettings& settings, const nlohmann::json& args);

}  // namespace qmh::catalogue
