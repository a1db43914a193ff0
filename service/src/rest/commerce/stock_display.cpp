/*
 * Reads a site's low-stock rule from JSON and words a product's availability under it. An unusable
 * entry leaves that field's default in place, so low_stock_rule_of gives a complete rule for any
 * JSON value.
 */
#include "rest/commerce/stock_display.h"

#include <cmath>

namespace qmh::service {

LowStockRule low_stock_rule_of(const nlohmann::json& stock_rules) {
  LowStockRule rule;
  if (!stock_rules.is_object()) return rule;
  auto mode = stock_rules.find("low_stock_mode");
  if (mode != stock_rules.end() && *mode == "threshold") rule.mode = LowStockRule::Mode::threshold;
  if (mode != stock_rules.end() && *mode == "off") rule.mode = LowStockRule::Mode::off;
  auto threshold = stock_rules.find("low_stock_threshold");
  if (threshold != stock_rules.end() && threshold->is_number()) {
    double value = threshold->get<double>();
    // The range is tested before rounding: 7.5 becomes 8, while 0.6 is refused although it would
    // round to 1.
    if (std::isfinite(value) && value >= 1 && value <= 9999) rule.threshold = std::llround(value);
  }
  return rule;
}

std::string site_availability(std::int64_t quantity, std::int64_t reorder_point, const LowStockRule& rule) {
  // Having no units wins over every mode, "off" included.
  if (quantity <= 0) return "out_of_stock";
  switch (rule.mode) {
    case LowStockRule::Mode::off:
      return "in_stock";
    case LowStockRule::Mode::threshold:
      return quantity <= rule.threshold ? "low_stock" : "in_stock";
    case LowStockRule::Mode::reorder_point:
      break;
  }
  // A reorder point of 0 marks nothing as low; with 10, a quantity of 10 is low and 11 is in
  // stock.
  return reorder_point > 0 && quantity <= reorder_point ? "low_stock" : "in_stock";
}

}  // namespace qmh::service
