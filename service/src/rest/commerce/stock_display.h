#pragma once
// A site's stock display rules, read from its stored stock_rules as the
// storefront reads them: an entry out of its range counts as absent.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace qmh::service {

struct LowStockRule {
  enum class Mode { reorder_point, threshold, off } mode = Mode::reorder_point;
  std::int64_t threshold = 5;
};

LowStockRule low_stock_rule_of(const nlohmann::json& stock_rules);

// "in_stock", "low_stock" or "out_of_stock" for units over all locations.
std::string site_availability(std::int64_t quantity, std::int64_t reorder_point, const LowStockRule& rule);

}  // namespace qmh::service
