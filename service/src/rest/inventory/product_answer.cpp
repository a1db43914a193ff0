/*
 * Builds the JSON of products from a list of ids in three queries: the product rows with their
 * category, the stock rows and the images, joined in memory by product id. The stock and image
 * queries don't look at the workspace; rows of foreign products are dropped when the product row
 * is read, before an answer is built. Answers are collected by id first and then put into the
 * caller's order. The single-product form goes through the same path, so both give the same
 * fields, and turns an empty result into a 404.
 */
#include "rest/inventory/product_answer.h"

#include <SQLiteCpp/Statement.h>

#include <map>

#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/inventory/classic_product_answer.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// Empty is tested first, so a product without units is out of stock whatever its reorder point.
// The reorder point itself still counts as low: at 5, five units are low and six are in stock. At
// a reorder point of 0 nothing is ever low.
const char* stock_status(std::int64_t units, std::int64_t reorder_point) {
  if (units <= 0) return "out_of_stock";
  if (units <= reorder_point) return "low_stock";
  return "in_stock";
}

// One product's units in two shapes: by_location goes into the answer as it is, at finds the
// quantity of a single location. total can exceed the sum of both, because it also counts units
// without a location.
struct Stock {
  std::int64_t total = 0;
  nlohmann::json by_location = nlohmann::json::array();
  std::map<std::string, std::int64_t> at;
};

// Products without a stock row are absent from the result. The order by location keeps
// stock_by_location the same from one read to the next.
std::map<std::string, Stock> stock_of(SQLite::Database& db, const std::vector<std::string>& ids) {
  SQLite::Statement rows(db, "SELECT product_id, location_id, quantity, bin_location FROM product_stock "
                             "WHERE product_id IN (" + placeholders(ids.size()) + ") "
                             "ORDER BY product_id, location_id");
  bind_list(rows, ids);
  std::map<std::string, Stock> stock;
  while (rows.executeStep()) {
    Stock& entry = stock[rows.getColumn(0).getString()];
    std::int64_t quantity = rows.getColumn(2).getInt64();
    entry.total += quantity;
    // A NULL location holds units of a workspace without locations: they count in the total but
    // get no entry per location.
    if (rows.getColumn(1).isNull()) continue;
    std::string location = rows.getColumn(1).getString();
    entry.at[location] = quantity;
    entry.by_location.push_back({{"location_id", location},
                                 {"quantity", quantity},
                                 {"bin_location", text_or_null(optional_text(rows.getColumn(3)))}});
  }
  return stock;
}

// Each list is in position order, so its first address is the product's main picture.
std::map<std::string, std::vector<std::string>> images_of(SQLite::Database& db,
                                                          const std::vector<std::string>& ids) {
  SQLite::Statement rows(db, "SELECT product_id, url FROM product_images WHERE product_id IN (" +
                                 placeholders(ids.size()) + ") ORDER BY product_id, position");
  bind_list(rows, ids);
  std::map<std::string, std::vector<std::string>> images;
  while (rows.executeStep()) images[rows.getColumn(0).getString()].push_back(rows.getColumn(1).getString());
  return images;
}

}  // namespace

std::vector<nlohmann::json> product_answers(SQLite::Database& db, const std::string& workspace_id,
                                            const std::vector<std::string>& ids,
                                            const std::optional<std::string>& location_id) {
  // Nothing to look up, so the three queries are skipped.
  if (ids.empty()) return {};
  SQLite::Statement rows(
      db,
      "SELECT p.id, p.row_version, p.sku, p.vendor_serial_number, p.model_number, p.brand, p.name, "
      "p.sales_description, c.name, p.category_id, p.supplier, p.color, p.reorder_point, p.bin_location, "
      "p.upc, p.price_cents, p.cost_cents, p.condition, p.taxable, p.created_at, p.updated_at, p.workspace_id, "
      "p.description, p.customer_attributes "
      "FROM products p LEFT JOIN categories c ON c.id = p.category_id "
      "WHERE p.id IN (" + placeholders(ids.size()) + ")");
  bind_list(rows, ids);
  auto stock = stock_of(db, ids);
  auto images = images_of(db, ids);

  std::map<std::string, nlohmann::json> found;
  while (rows.executeStep()) {
    // Checked here rather than in SQL, where it would make the planner walk the whole workspace.
    if (rows.getColumn(21).getString() != workspace_id) continue;
    std::string id = rows.getColumn(0).getString();
    // The lookup by [] gives a product without stock rows an empty entry: total 0 and an empty
    // list, not an error.
    const Stock& units = stock[id];
    std::int64_t reorder_point = rows.getColumn(12).getInt64();
    // The status may be judged by one location while quantity stays the total. With 7 units
    // elsewhere and none at the location asked for, the answer says quantity 7 and out_of_stock.
    std::int64_t judged = units.total;
    if (location_id) {
      auto here = units.at.find(*location_id);
      // No row at the location means no units there.
      judged = here == units.at.end() ? 0 : here->second;
    }
    const auto& urls = images[id];
    nlohmann::json rest = nlohmann::json::array();
    // Starts at 1 because the first address is sent as image_url; image_urls holds just the
    // others.
    for (std::size_t i = 1; i < urls.size(); ++i) rest.push_back(urls[i]);
    auto text = [&rows](int column) { return text_or_null(optional_text(rows.getColumn(column))); };
    // An unknown cost is sent as null, distinct from a cost of zero. The price column can't be
    // NULL and needs no such case.
    nlohmann::json cost = rows.getColumn(16).isNull()
                              ? nlohmann::json(nullptr)
                              : nlohmann::json(dollars_text(rows.getColumn(16).getInt64()));
    found[id] = {
        {"id", id},
        {"row_version", rows.getColumn(1).getInt64()},
        {"sku", rows.getColumn(2).getString()},
        {"vendor_serial_number", text(3)},
        {"model_number", text(4)},
        {"brand", text(5)},
        {"name", rows.getColumn(6).getString()},
        {"sales_description", text(7)},
        // Every product of this service is on sale; the catalogue of a storefront reads it.
        {"status", "ACTIVE"},
        {"category_name", text(8)},
        {"category_id", text(9)},
        {"supplier", text(10)},
        {"color", text(11)},
        {"quantity", units.total},
        {"reorder_point", reorder_point},
        {"bin_location", text(13)},
        {"stock_status", stock_status(judged, reorder_point)},
        {"upc", text(14)},
        {"price", dollars_text(rows.getColumn(15).getInt64())},
        {"cost", cost},
        {"condition", rows.getColumn(17).getString()},
        {"taxable", rows.getColumn(18).getInt() != 0},
        {"image_url", urls.empty() ? nlohmann::json(nullptr) : nlohmann::json(urls.front())},
        {"image_urls", rest},
        {"stock_by_location", units.by_location},
        {"created_at", rows.getColumn(19).getString()},
        {"updated_at", rows.getColumn(20).getString()},
        {"description", text(22)},
        {"customer_attributes", customer_attributes_of(optional_text(rows.getColumn(23)))},
    };
  }
  // The IN list doesn't fix the order of the rows, so the caller's order, such as a sorted page,
  // is restored here. Ids without an answer are skipped, which can make the result shorter than
  // ids. Pass each id once, since its answer is moved out of the map.
  std::vector<nlohmann::json> answers;
  for (const auto& id : ids)
    if (auto it = found.find(id); it != found.end()) answers.push_back(std::move(it->second));
  return answers;
}

nlohmann::json product_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id,
                              const std::optional<std::string>& location_id) {
  auto answers = product_answers(db, workspace_id, {id}, location_id);
  // An id of another workspace ends here too, with the same message as an unknown one.
  if (answers.empty()) throw ApiError::not_found("No such product.");
  return std::move(answers.front());
}

void require_product(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  require_workspace_row(db, "products", workspace_id, id, "No such product.");
}

// The update goes by id alone, without the workspace, so the caller has to check the product with
// require_product first.
void touch_product(SQLite::Database& db, const std::string& id, const std::string& now_iso) {
  execute(db, "UPDATE products SET row_version = row_version + 1, updated_at = ? WHERE id = ?", now_iso, id);
}

void log_product_activity(RequestContext& context, const std::string& id, const std::string& action) {
  log_row_activity(context, {"products", "sku"}, "TenantInventory", id, action);
}

}  // namespace qmh::service
