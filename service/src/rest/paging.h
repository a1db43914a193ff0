#pragma once
// Offset paging of list endpoints: `limit` and `offset` in the query,
// answered as {items, total, limit, offset}.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstdint>

namespace qmh::service {

struct Page {
  std::int64_t limit;
  std::int64_t offset;
};

struct PagingRules {
  std::int64_t default_limit = 50;
  std::int64_t max_limit = 200;
};

// 422 for values that are not whole numbers in range; a limit above the
// maximum is lowered to it.
Page page_of(const httplib::Request& request, PagingRules rules = {});

// The whole-number query parameter `name` from minimum to maximum, the
// fallback when it is absent; 422 for anything else.
std::int64_t bounded_query_number(const httplib::Request& request, const char* name, std::int64_t fallback,
                                  std::int64_t minimum, std::int64_t maximum);

nlohmann::json page_envelope(nlohmann::json items, std::int64_t total, const Page& page);

}  // namespace qmh::service
