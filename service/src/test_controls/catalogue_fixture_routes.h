#pragma once
// Fixed answers in the catalogue providers' own shapes, for the browser
// flows of a test build pointed at them: a data-sheet service answering by
// GTIN or by brand and product code, a search API with a search and a data
// sheet, and product pictures. No catalogue features of their own.
#include "rest/api_router.h"

namespace qmh::service {

inline constexpr const char* kFixtureApiToken = "fixture-api-token";
inline constexpr const char* kFixtureContentToken = "fixture-content-token";
inline constexpr const char* kFixtureSearchKey = "fixture-search-key";

void install_catalogue_fixture_routes(ApiRouter& router);

}  // namespace qmh::service
