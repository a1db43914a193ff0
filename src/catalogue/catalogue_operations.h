#pragma once
// The catalogue group: the page's provider lookups, made by the host with
// the credentials of its settings, through its HTTP client and the same
// allow-list as the page's own requests.
//
//   fetch  {provider, query} -> {status, body: Base64}
//                             | {missing: [setting name...]} when the provider is not configured
#include "bridge/host_operations.h"
#include "capability/capability_table.h"
#include "catalogue/catalogue_settings.h"
#include "http/http_client.h"

namespace qmh::catalogue {

// `client` and `table` must outlive the router.
void register_catalogue_operations(bridge::HostOperationRouter& router, http::HttpClient& client,
                                   const capability::CapabilityTable& table, CatalogueSettings settings);

}  // namespace qmh::catalogue
