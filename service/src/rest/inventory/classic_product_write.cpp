/*
 * Turns the JSON body of a product into a ClassicProductWrite, or throws at the first field that
 * breaks a rule. Field names are checked against the known ones first, then each field is read by
 * its own rule. The text fields run through one table that pairs the body's name with the products
 * column, so the write already holds column names. Nothing here touches the database.
 */
#include "rest/inventory/classic_product_write.h"

#include <string_view>

#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "text/utf8.h"

namespace qmh::service {
namespace {

// Bounds quantity and reorder_point alike; the message in count_field repeats the number and must
// change with it.
constexpr std::int64_t kMaxUnits = 10000;

struct TextField {
  const char* name;
  const char* column;
  std::size_t max_chars;
};

// The column names end up in the SQL text unbound, so they must stay literals from this table.
constexpr TextField kTextFields[] = {
    {"description", "description", 4000},
    {"serial_number", "vendor_serial_number", 120},
    {"supplier", "supplier", 200},
    {"sales_description", "sales_description", 4000},
    {"purchase_description", "purchase_description", 4000},
    {"color", "color", 50},
};

// Not numbers only: these are the fields read one by one below, listed so that known() accepts
// them.
constexpr std::string_view kNumberFields[] = {"name", "price", "quantity", "reorder_point", "taxable", "category"};

// Fields of the record the service owns; an editor that sends its record back is not refused for them.
constexpr std::string_view kReadOnlyFields[] = {"product_id",  "sku",        "store_serial_numbers",
                                                "image_urls",  "image_keys", "in_transit_quantity",
                                                "created_at"};

bool known(const std::string& key) {
  for (const auto& field : kTextFields)
    if (key == field.name) return true;
  for (auto field : kNumberFields)
    if (key == field) return true;
  for (auto field : kReadOnlyFields)
    if (key == field) return true;
  return key == "customer_attributes" || key == "row_version";
}

std::optional<std::string> text_field(const nlohmann::json& body, const char* field, std::size_t max_chars) {
  auto it = body.find(field);
  if (it == body.end()) return std::nullopt;
  auto text = text_or_null_value(*it, field, max_chars);
  // A blank text counts as none, so it clears the field; the trimming only tests for that and is
  // not applied to the returned text.
  if (text && trimmed(*text).empty()) return std::nullopt;
  return text;
}

std::int64_t count_field(const nlohmann::json& body, const char* field) {
  auto it = body.find(field);
  if (it == body.end() || it->is_null()) return 0;
  if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > kMaxUnits)
    throw ApiError::invalid_field(field, "must be a whole number from 0 to 10000.");
  return it->get<std::int64_t>();
}

constexpr std::size_t kMaxAttributes = 50;

// An object of texts, each key at most 80 characters and each value at most 500; null clears them.
std::optional<std::string> attributes_text(const nlohmann::json& value) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_object() || value.size() > kMaxAttributes)
    throw ApiError::invalid_field("customer_attributes", "must be an object of at most 50 texts.");
  // is_string is tested before get, which would throw its own error on another type. Lengths count
  // characters, not bytes.
  for (const auto& [key, text] : value.items())
    if (character_count(key) > 80 || !text.is_string() || character_count(text.get<std::string>()) > 500)
      throw ApiError::invalid_field("customer_attributes", "must hold texts of at most 500 characters under names of at most 80.");
  return value.dump();
}

}  // namespace

ClassicProductWrite read_classic_product_write(const nlohmann::json& body) {
  for (const auto& [key, value] : body.items())
    if (!known(key)) throw ApiError::invalid_field(key, "is not a field of a product.");
  ClassicProductWrite write;
  write.name = trimmed(required_text_field(body, "name", 200));
  if (write.name.empty()) throw ApiError::invalid_field("name", "is required.");
  auto price = body.find("price");
  // A null price is refused, while a null quantity or reorder_point counts as 0.
  if (price != body.end() && !price->is_number())
    throw ApiError::invalid_field("price", "must be a number of dollars.");
  write.price_cents = price == body.end() ? 0 : cents_of(*price, "price");
  write.quantity = count_field(body, "quantity");
  write.reorder_point = count_field(body, "reorder_point");
  if (auto taxable = body.find("taxable"); taxable != body.end() && !taxable->is_null()) {
    if (!taxable->is_boolean()) throw ApiError::invalid_field("taxable", "must be true or false.");
    write.taxable = taxable->get<bool>();
  }
  if (auto category = text_field(body, "category", 80)) write.category_name = trimmed(*category);
  // Every field of the table is added, sent or not: one without a value clears its column on an
  // update.
  for (const auto& field : kTextFields)
    write.texts.push_back({field.column, text_field(body, field.name, field.max_chars)});
  // Null sets the outer optional with an empty one inside, which clears the attributes; a missing
  // field leaves the outer one empty.
  if (auto attributes = body.find("customer_attributes"); attributes != body.end())
    write.customer_attributes = attributes_text(*attributes);
  write.row_version = optional_row_version(body);
  return write;
}

}  // namespace qmh::service
