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

nlohmann::json page_envelope(nlohmann::json items, std::int64_t total, const Page& page);

}  // namespace qmh::service
