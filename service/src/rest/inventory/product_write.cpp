/*
 * Turns a JSON body into a ProductWrite or throws at the first key or value that breaks a rule,
 * without touching the database. Unknown keys are refused before any value is read. Values ready
 * for their column are gathered in `columns`; those the handlers still have to check or combine,
 * such as SKU, category, location and quantity, get members of their own. A `_sent` flag tells a
 * null from an absent key where that matters.
 */
#include "rest/inventory/product_write.h"

#include <array>
#include <string_view>

#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"
#include "rest/money.h"

namespace qmh::service {
namespace {

constexpr std::array<std::string_view, 5> kConditions = {"NEW", "OPEN_BOX", "SCRATCH_DENT", "USED",
                                                         "REFURBISHED"};
constexpr std::int64_t kMaxCount = 1000000000;

struct TextField {
  const char* name;
  const char* column;
  std::size_t max_chars;
};

// Text or null, stored as sent.
constexpr TextField kTextFields[] = {
    {"brand", "brand", 120},
    {"supplier", "supplier", 200},
    {"color", "color", 80},
    {"vendor_serial_number", "vendor_serial_number", 120},
    {"model_number", "model_number", 120},
    {"upc", "upc", 32},
};

// Keys that read_product_write handles one by one. A new field needs its name here as well as its
// own step there, or it is refused as unknown.
constexpr std::string_view kOtherFields[] = {"sku",         "condition",    "price",
                                             "cost",        "taxable",      "quantity",
                                             "reorder_point", "category_id", "sales_description",
                                             "bin_location", "location_id", "row_version"};

// A number written as 5.0 is refused, since JSON parsing makes it a float. An unsigned value too
// large for int64 turns negative in the conversion and fails the lower bound.
std::int64_t count_field(const nlohmann::json& value, const char* field) {
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > kMaxCount)
    throw ApiError::invalid_field(field, "must be a whole number of 0 or more.");
  return value.get<std::int64_t>();
}

bool known_field(const std::string& key) {
  for (const auto& field : kTextFields)
    if (key == field.name) return true;
  for (auto field : kOtherFields)
    if (key == field) return true;
  return false;
}

}  // namespace

ProductWrite read_product_write(const nlohmann::json& body) {
  for (const auto& [key, value] : body.items())
    if (!known_field(key)) throw ApiError::invalid_field(key, "is not a field of a product.");

  ProductWrite write;
  if (auto it = body.find("sku"); it != body.end()) {
    if (!it->is_string()) throw ApiError::invalid_field("sku", "must be text.");
    std::string sku = trimmed(it->get_ref<const std::string&>());
    if (sku.empty()) throw ApiError::invalid_field("sku", "must not be blank.");
    // Measured after trimming, so surrounding spaces do not count. The 64 in the message is
    // written out and must follow kMaxSkuLength.
    if (character_count(sku) > kMaxSkuLength)
      throw ApiError::invalid_field("sku", "must be at most 64 characters.");
    write.sku = sku;
  }
  for (const auto& field : kTextFields)
    if (auto it = body.find(field.name); it != body.end())
      write.columns.push_back({field.column, text_or_null_value(*it, field.name, field.max_chars)});
  if (auto it = body.find("condition"); it != body.end()) {
    if (!is_product_condition(*it))
      throw ApiError::invalid_field("condition", "must be NEW, OPEN_BOX, SCRATCH_DENT, USED or REFURBISHED.");
    write.columns.push_back({"condition", it->get<std::string>()});
  }
  if (auto it = body.find("price"); it != body.end())
    write.columns.push_back({"price_cents", std::to_string(cents_of(*it, "price"))});
  // A null cost is stored as NULL, meaning no cost is known, which differs from a cost of 0.
  if (auto it = body.find("cost"); it != body.end())
    write.columns.push_back(
        {"cost_cents", it->is_null() ? std::nullopt : std::optional(std::to_string(cents_of(*it, "cost")))});
  // Tests whether the flag was sent, not its value, so a false is still written, as "0".
  if (auto taxable = sent_flag(body, "taxable")) write.columns.push_back({"taxable", *taxable ? "1" : "0"});
  if (auto it = body.find("reorder_point"); it != body.end())
    write.columns.push_back({"reorder_point", std::to_string(count_field(*it, "reorder_point"))});
  if (auto it = body.find("quantity"); it != body.end()) write.quantity = count_field(*it, "quantity");
  if (auto it = body.find("sales_description"); it != body.end()) {
    write.sales_description_sent = true;
    write.sales_description = text_or_null_value(*it, "sales_description", 5000);
  }
  if (auto it = body.find("bin_location"); it != body.end()) {
    write.bin_location_sent = true;
    write.bin_location = text_or_null_value(*it, "bin_location", 64);
  }
  if (auto it = body.find("category_id"); it != body.end()) {
    write.category_sent = true;
    write.category_id = text_or_null_value(*it, "category_id", 64);
  }
  // Null counts as absent here, so no `_sent` flag is needed.
  if (auto it = body.find("location_id"); it != body.end() && !it->is_null())
    write.location_id = text_or_null_value(*it, "location_id", 64);
  write.row_version = optional_row_version(body);
  return write;
}

bool is_product_condition(const nlohmann::json& value) {
  // Must come before get_ref, which throws on a value of another type. The match is exact, so
  // "new" is refused.
  if (!value.is_string()) return false;
  for (auto condition : kConditions)
    if (value.get_ref<const std::string&>() == condition) return true;
  return false;
}

std::string name_from_sales(const std::optional<std::string>& sales_description) {
  if (!sales_description) return "";
  // Without a line break find returns npos, and substr then takes the whole text.
  return trimmed(std::string_view(*sales_description).substr(0, sales_description->find('\n')));
}

}  // namespace qmh::service
