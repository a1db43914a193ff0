#pragma once
// The product body of POST and PUT /api/v1/products as the app sends it.
// Every field is checked here; a field that is absent stays unchanged on an
// update. The name is not a field of its own: it is the first line of
// `sales_description`.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rest/patch_mapping.h"

namespace qmh::service {

inline constexpr std::size_t kMaxSkuLength = 64;

struct ProductWrite {
  std::optional<std::string> sku;
  // Text-or-null columns (brand, supplier, ...) and the non-text ones written
  // as their decimal text, each to the column named in code.
  std::vector<ColumnValue> columns;
  std::optional<std::string> sales_description;  // set when the body sends one that is not null
  bool sales_description_sent = false;
  std::optional<std::string> bin_location;
  bool bin_location_sent = false;
  std::optional<std::string> category_id;
  bool category_sent = false;
  std::optional<std::int64_t> quantity;
  std::optional<std::string> location_id;
  std::optional<std::int64_t> row_version;
};

// 422 naming the field for an unknown field or a value that breaks a rule.
ProductWrite read_product_write(const nlohmann::json& body);

// One of NEW, OPEN_BOX, SCRATCH_DENT, USED, REFURBISHED.
bool is_product_condition(const nlohmann::json& value);

// The first line of the sales description, trimmed; empty when none.
std::string name_from_sales(const std::optional<std::string>& sales_description);

}  // namespace qmh::service
