#pragma once
// The suite's product list: GET /api/v1/products with limit, offset, sort,
// q, category_id, stock, updated_from, updated_to, repeated sku and
// location_id; without any of them, the whole catalogue. The SQL is built from fixed pieces chosen in code; every value
// the request sends is a bound parameter.
#include <SQLiteCpp/Database.h>
#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rest/paging.h"

namespace qmh::service {

struct ProductListing {
  std::vector<std::string> ids;  // of the page, in order
  std::int64_t total = 0;        // matches over all pages
  Page page;
  std::optional<std::string> location_id;
};

// 422 naming the parameter for a sort, stock value, timestamp or location
// that is not one of the known ones.
ProductListing list_products(SQLite::Database& db, const std::string& workspace_id,
                             const httplib::Request& request);

// "2026-09-25T04:00:00.000Z" and other ISO 8601 instants with a zone, in seconds.
std::optional<double> parse_iso_instant(const std::string& text);

}  // namespace qmh::service
