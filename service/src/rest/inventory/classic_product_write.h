#pragma once
// The product body of the older screens' POST and PUT /api/v1/products:
// the category by name, the price as a number, the model serial as
// `serial_number`. A field the body leaves out is cleared (texts to none,
// numbers to 0, taxable to true): an older editor sends all of its fields.
// Read-only fields of the record (ids, serials, images, ...) are ignored.
// An update that names the `row_version` it read is refused once the product
// has moved on; one without it applies to whatever is stored.
// The customer-facing attributes are the exception to clearing: the older
// editor never sends them, so they change only when a body names them.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rest/patch_mapping.h"

namespace qmh::service {

struct ClassicProductWrite {
  std::string name;
  std::int64_t price_cents = 0;
  std::int64_t quantity = 0;
  std::int64_t reorder_point = 0;
  bool taxable = true;
  std::optional<std::string> category_name;
  // description, vendor_serial_number, supplier, sales_description, purchase_description, color.
  std::vector<ColumnValue> texts;
  // The JSON text of the attributes when the body sends them.
  std::optional<std::optional<std::string>> customer_attributes;
  std::optional<std::int64_t> row_version;
};

// 422 naming the field for an unknown field or a value that breaks a rule.
ClassicProductWrite read_classic_product_write(const nlohmann::json& body);

}  // namespace qmh::service
