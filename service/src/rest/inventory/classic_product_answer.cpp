/*
 * Reads products from SQLite and builds the JSON records that the older screens and visitors get.
 * The batch read collects product rows, images, current serials and units in transit for the same
 * ids, then joins them in memory by product id. Asking for one product is a batch of one, so both
 * give the same record. The visitor's read has its own query and shares only the image and
 * attribute helpers.
 */
#include "rest/inventory/classic_product_answer.h"

#include <SQLiteCpp/Statement.h>

#include <map>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/stock/transit_holdings.h"

namespace qmh::service {
namespace {

// The two arrays run in parallel: the key at an index belongs to the URL at that index.
struct Images {
  nlohmann::json urls = nlohmann::json::array();
  nlohmann::json keys = nlohmann::json::array();
};

// A product without images gets no entry; callers read the map with operator[], which then gives
// two empty arrays.
std::map<std::string, Images> images_of(SQLite::Database& db, const std::vector<std::string>& ids) {
  SQLite::Statement rows(db, "SELECT product_id, url, object_key FROM product_images WHERE product_id IN (" +
                                 placeholders(ids.size()) + ") ORDER BY product_id, position");
  bind_list(rows, ids);
  std::map<std::string, Images> images;
  while (rows.executeStep()) {
    auto& entry = images[rows.getColumn(0).getString()];
    entry.urls.push_back(rows.getColumn(1).getString());
    // An image without a stored key adds null, so that both arrays keep the same length.
    entry.keys.push_back(text_or_null(optional_text(rows.getColumn(2))));
  }
  return images;
}

std::map<std::string, nlohmann::json> serials_of(SQLite::Database& db, const std::vector<std::string>& ids) {
  SQLite::Statement rows(db, "SELECT product_id, store_serial FROM product_serials WHERE product_id IN (" +
                                 placeholders(ids.size()) + ") AND retired_at IS NULL ORDER BY product_id, number");
  bind_list(rows, ids);
  std::map<std::string, nlohmann::json> serials;
  while (rows.executeStep()) {
    auto& list = serials[rows.getColumn(0).getString()];
    if (list.is_null()) list = nlohmann::json::array();
    list.push_back(rows.getColumn(1).getString());
  }
  return serials;
}

}  // namespace

nlohmann::json customer_attributes_of(const std::optional<std::string>& stored) {
  if (!stored) return nlohmann::json::object();
  // With exceptions off, text that is not JSON parses to a discarded value, which is no object; so
  // "oops" and "[1]" both answer an empty object.
  auto parsed = nlohmann::json::parse(*stored, nullptr, false);
  return parsed.is_object() ? parsed : nlohmann::json::object();
}

std::vector<nlohmann::json> classic_product_answers(SQLite::Database& db, const std::string& workspace_id,
                                                    const std::vector<std::string>& ids) {
  if (ids.empty()) return {};
  // Columns are read by position below, so a new one belongs at the end of the list. The left join
  // keeps a product without a category.
  SQLite::Statement rows(
      db,
      "SELECT p.id, p.name, p.sku, p.description, p.price_cents, p.units_total, p.reorder_point, c.name, "
      "p.vendor_serial_number, p.supplier, p.taxable, p.sales_description, p.purchase_description, p.color, "
      "p.created_at, p.customer_attributes, p.workspace_id, p.row_version "
      "FROM products p LEFT JOIN categories c ON c.id = p.category_id WHERE p.id IN (" +
          placeholders(ids.size()) + ")");
  bind_list(rows, ids);
  auto images = images_of(db, ids);
  auto serials = serials_of(db, ids);
  auto in_transit = units_in_transit(db, ids);

  std::map<std::string, nlohmann::json> found;
  while (rows.executeStep()) {
    // The queries go by id alone; this check is what keeps another workspace's product out of the
    // answer.
    if (rows.getColumn(16).getString() != workspace_id) continue;
    std::string id = rows.getColumn(0).getString();
    auto text = [&rows](int column) { return text_or_null(optional_text(rows.getColumn(column))); };
    const Images& pictures = images[id];
    auto held = in_transit.find(id);
    // A price_cents of 1999 answers 19.99; a product with no serials gives an empty array and one
    // with nothing in transit gives 0.
    found[id] = {
        {"product_id", id},
        {"name", rows.getColumn(1).getString()},
        {"sku", rows.getColumn(2).getString()},
        {"description", text(3)},
        {"price", static_cast<double>(rows.getColumn(4).getInt64()) / 100.0},
        {"quantity", rows.getColumn(5).getInt64()},
        {"reorder_point", rows.getColumn(6).getInt64()},
        {"category", text(7)},
        {"serial_number", text(8)},
        {"store_serial_numbers", serials[id].is_null() ? nlohmann::json::array() : serials[id]},
        {"supplier", text(9)},
        {"taxable", rows.getColumn(10).getInt() != 0},
        {"sales_description", text(11)},
        {"purchase_description", text(12)},
        {"color", text(13)},
        {"image_urls", pictures.urls},
        {"image_keys", pictures.keys},
        {"in_transit_quantity", held == in_transit.end() ? 0 : held->second},
        {"created_at", rows.getColumn(14).getString()},
        {"customer_attributes", customer_attributes_of(optional_text(rows.getColumn(15)))},
        {"row_version", rows.getColumn(17).getInt64()},
    };
  }
  std::vector<nlohmann::json> answers;
  // The query sets no order, so the answers are put in the order of the ids here. A record is
  // moved out on its first hit, so the ids must not repeat.
  for (const auto& id : ids)
    if (auto it = found.find(id); it != found.end()) answers.push_back(std::move(it->second));
  return answers;
}

nlohmann::json classic_product_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  auto answers = classic_product_answers(db, workspace_id, {id});
  // An id of another workspace gives no answer either, so it gets the same 404 as an unknown one.
  if (answers.empty()) throw ApiError::not_found("No such product.");
  return std::move(answers.front());
}

nlohmann::json public_product_answer(SQLite::Database& db, const std::string& id) {
  SQLite::Statement row(db, "SELECT name, description, color, customer_attributes FROM products WHERE id = ?");
  bind_all(row, id);
  if (!row.executeStep()) throw ApiError::not_found("No such product.");
  auto images = images_of(db, {id});
  return {{"name", row.getColumn(0).getString()},
          {"description", text_or_null(optional_text(row.getColumn(1)))},
          {"color", text_or_null(optional_text(row.getColumn(2)))},
          {"image_urls", images[id].urls},
          {"customer_attributes", customer_attributes_of(optional_text(row.getColumn(3)))}};
}

}  // namespace qmh::service
