// /api/v1/products: the suite's list, one product, create, update, delete,
// the summary and received units. Quantities are kept per location; the
// product's `quantity` on the wire is its total over all locations.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/inventory/classic_product_answer.h"
#include "rest/inventory/classic_product_routes.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/inventory/product_answer.h"
#include "rest/inventory/product_listing.h"
#include "rest/inventory/product_sku.h"
#include "rest/inventory/product_write.h"
#include "rest/inventory/store_serials.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/location_check.h"
#include "rest/money.h"
#include "rest/stock/product_stock.h"
#include "rest/stock/stock_ledger.h"
#include "rest/versioned_update.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// Upper bound for one receipt; receive_units passes it with a lower bound of 1, so a receipt of
// nothing and one above 100000 units are both refused.
constexpr std::int64_t kMaxReceived = 100000;

// An empty id passes, because a product may have no category. The lookup is limited to the
// workspace, so another workspace's category id gets the same answer as an unknown one.
void require_category(SQLite::Database& db, const std::string& workspace_id, const std::optional<std::string>& id) {
  if (!id) return;
  if (!workspace_has(db, "categories", workspace_id, *id))
    throw ApiError::invalid_field("category_id", "names no category of this workspace.");
}

ApiError sku_taken(const std::string& sku) {
  return ApiError::conflict("sku_taken", "Another product already uses the SKU " + sku + ".", {{"sku", sku}});
}

// Works in two steps: list_products settles the order, the page and the total, then
// product_answers builds the products for just those ids. The location parsed from the request
// goes to the second step too, so both use the same one. The total counts matches over all pages,
// not the items sent.
void list(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  auto listing = list_products(context.db, workspace_id, context.request);
  auto items = product_answers(context.db, workspace_id, listing.ids, listing.location_id);
  context.send_json(200, page_envelope(nlohmann::json(items), listing.total, listing.page));
}

void get_one(RequestContext& context) {
  context.send_json(200, product_answer(context.db, context.active_workspace().id, context.path_param(1),
                                        query_location(context)));
}

// Without a token only what a public product page shows, of any workspace's product.
void read_one(RequestContext& context) {
  // This test has to come first: the handlers behind by_shape use the active workspace, while the
  // public answer is found by product id alone.
  if (!context.user) return context.send_json(200, public_product_answer(context.db, context.path_param(1)));
  by_shape(get_one, get_classic_product)(context);
}

// The body is parsed and checked before create_once; whatever needs the database happens inside
// the callback, which returns the status and answer as a StoredAnswer.
void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto write = read_product_write(body);
  if (write.row_version) throw ApiError::invalid_field("row_version", "is not sent on a create.");
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    require_category(context.db, workspace.id, write.category_id);
    auto location = stock_location(context.db, workspace.id, write.location_id);
    // Only a body without the key gets a generated SKU; a blank one was already refused by
    // read_product_write.
    std::string sku = write.sku ? *write.sku : generated_sku(context.db, workspace.id);
    if (sku_in_use(context.db, workspace.id, sku, "")) throw sku_taken(sku);
    // May be empty, when there is no description or its first line is blank; the insert then uses
    // the SKU as the name.
    std::string name = name_from_sales(write.sales_description);

    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    // Column names come from the field table in code; every value is bound.
    std::string columns = "id, workspace_id, sku, name, sales_description, category_id, bin_location, created_at, updated_at";
    // One placeholder for each of the nine fixed columns above. read_product_write keeps sku,
    // category_id, bin_location and sales_description out of write.columns, so appending those
    // cannot name a column twice.
    std::string values = "?, ?, ?, ?, ?, ?, ?, ?, ?";
    for (const auto& column : write.columns) {
      columns += std::string(", ") + column.column;
      values += ", ?";
    }
    SQLite::Statement insert(context.db, "INSERT INTO products (" + columns + ") VALUES (" + values + ")");
    bind_all(insert, id, workspace.id, sku, name.empty() ? sku : name, write.sales_description, write.category_id,
             write.bin_location, now, now);
    // The fixed values take parameters 1 to 9, so the variable ones start at 10, in the order
    // their names were appended: a body with brand and price binds brand at 10 and price_cents at
    // 11. Another fixed column means changing the name list, the placeholders, bind_all and this
    // number together.
    int index = 10;
    for (const auto& column : write.columns) bind_value(insert, index++, column.value);
    insert.exec();
    // change_units is given the new level at the location, not a difference; a body without a
    // quantity starts at 0. The bin is passed along only if the body names a location.
    change_units(context.db, movement_cause(context, "product_created"), id, location, write.quantity.value_or(0),
                 write.location_id ? std::optional(write.bin_location) : std::nullopt);
    log_product_activity(context, id, "create");
    return StoredAnswer{201, product_answer(context.db, workspace.id, id, location)};
  });
}

// Fields the body leaves out stay as they are: each column below is added only if its key was
// sent. A category_id, bin_location or sales_description sent as null is added too, and so clears
// the column.
void update(RequestContext& context) {
  auto write = read_product_write(json_object_body(context.request));
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);

  answer_write(context, [&] {
    require_product(context.db, workspace.id, id);
    if (write.category_sent) require_category(context.db, workspace.id, write.category_id);
    auto location = stock_location(context.db, workspace.id, write.location_id);
    // The product's own id is left out of the search, so sending back its current SKU, or the same
    // one in other letter case, is no conflict.
    if (write.sku && sku_in_use(context.db, workspace.id, *write.sku, id)) throw sku_taken(*write.sku);

    auto columns = write.columns;
    if (write.sku) columns.push_back({"sku", *write.sku});
    if (write.category_sent) columns.push_back({"category_id", write.category_id});
    if (write.bin_location_sent) columns.push_back({"bin_location", write.bin_location});
    if (write.sales_description_sent) {
      columns.push_back({"sales_description", write.sales_description});
      // A blank first line leaves the old name in place, so a product never loses its name: "Oak
      // Frame\nSolid" renames it to "Oak Frame", while "\nSolid" changes only the description.
      if (std::string name = name_from_sales(write.sales_description); !name.empty())
        columns.push_back({"name", name});
    }
    std::string now = iso_utc(context.now());
    // The version is checked first, so a stale write changes neither the fields nor the stock.
    std::int64_t before = units_at(context.db, id, location);
    update_versioned(context.db, {"products", "workspace_id", workspace.id, id}, columns, write.row_version, now);
    if (write.quantity) {
      // The body's quantity is the total; this location holds what the others do not.
      std::int64_t elsewhere = units_elsewhere(context.db, id, location);
      // Equal is allowed and empties this location. With 12 units elsewhere, a quantity of 20 sets
      // 8 here, 12 sets 0, and 10 is refused, since it could only be met by taking units from
      // another location.
      if (*write.quantity < elsewhere)
        throw ApiError::invalid_field("quantity", "is less than the " + std::to_string(elsewhere) +
                                                      " units held at the other locations.");
      change_units(context.db, movement_cause(context, "adjustment"), id, location, *write.quantity - elsewhere,
                   write.location_id && write.bin_location_sent ? std::optional(write.bin_location) : std::nullopt);
      // With columns to write, update_versioned has already been given the new time. A body that
      // changes only the stock needs this separate touch, and only if the level here really moved.
      if (columns.empty() && *write.quantity - elsewhere != before) touch_product(context.db, id, now);
    }
    log_product_activity(context, id, "update");
    return product_answer(context.db, workspace.id, id, location);
  });
}

// The order matters: the activity entry and the serials are dealt with while the product row still
// exists, and the stored objects are found through product_images, so they must go before anything
// removes those rows.
void remove(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    require_product(context.db, workspace.id, id);
    log_product_activity(context, id, "delete");
    retire_product_serials(context.db, id, iso_utc(context.now()));
    execute(context.db,
            "DELETE FROM stored_objects WHERE object_key IN (SELECT object_key FROM product_images WHERE product_id = ?)",
            id);
    execute(context.db, "DELETE FROM products WHERE id = ? AND workspace_id = ?", id, workspace.id);
  });
}

// Both queries return reorder point, price and units in the same column order, so one loop serves
// them. The left join keeps products without a stock row at the location and counts them as 0
// units, so the total does not depend on the location.
void summary(RequestContext& context) {
  auto location = query_location(context);
  // Units over all locations are kept on the product; at one location they are its one stock row.
  SQLite::Statement rows(context.db,
                         location ? "SELECT p.reorder_point, p.price_cents, IFNULL(s.quantity, 0) "
                                    "FROM products p LEFT JOIN product_stock s ON s.product_id = p.id "
                                    "AND s.location_id = :location WHERE p.workspace_id = :workspace"
                                  : "SELECT p.reorder_point, p.price_cents, p.units_total "
                                    "FROM products p WHERE p.workspace_id = :workspace");
  // Bound only when the query has this parameter; binding a name the statement lacks is an error.
  if (location) rows.bind(":location", *location);
  rows.bind(":workspace", context.active_workspace().id);
  std::int64_t total = 0, in_stock = 0, low_stock = 0, out_of_stock = 0, total_units = 0;
  // Units and prices are each within int64, their products and sums are not: a
  // workspace's value is summed in 128 bits.
  __int128 value_cents = 0;
  while (rows.executeStep()) {
    std::int64_t reorder_point = rows.getColumn(0).getInt64();
    std::int64_t units = rows.getColumn(2).getInt64();
    ++total;
    // Each product falls in exactly one group. With a reorder point of 5, 0 units is out of stock,
    // 5 is low and 6 is in stock; with a reorder point of 0 nothing counts as low.
    if (units <= 0)
      ++out_of_stock;
    else if (units <= reorder_point)
      ++low_stock;
    else
      ++in_stock;
    total_units += units;
    value_cents += static_cast<__int128>(units) * rows.getColumn(1).getInt64();
  }
  context.send_json(200, {{"total", total},
                          {"in_stock", in_stock},
                          {"low_stock", low_stock},
                          {"out_of_stock", out_of_stock},
                          {"total_units", total_units},
                          {"total_value", dollars_text(value_cents)}});
}

// Adds to what one location holds, whereas update sets a total. Running it twice would add the
// units twice, which is why it goes through create_once as create does.
void receive_units(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::int64_t quantity = required_whole_number(body, "quantity", 1, kMaxReceived);
  auto note = optional_text_field(body, "note", 500);
  auto named = optional_text_field(body, "location_id", 64);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  create_once(context, body, [&] {
    require_product(context.db, workspace.id, id);
    auto location = stock_location(context.db, workspace.id, named);
    auto cause = movement_cause(context, "received");
    cause.note = note;
    // With 18 units at the location, receiving 5 passes 23 as the new level; other locations are
    // not involved.
    change_units(context.db, cause, id, location, units_at(context.db, id, location) + quantity);
    // Needs no comparison as in update: at least one unit is received, so the level has changed.
    touch_product(context.db, id, iso_utc(context.now()));
    log_product_activity(context, id, "receive");
    return StoredAnswer{200, product_answer(context.db, workspace.id, id, location)};
  });
}

}  // namespace

// by_shape pairs a suite handler with its classic counterpart on the same path; the routes without
// it have one handler for both.
void install_product_routes(ApiRouter& router) {
  router.get("/api/v1/products", Access::tenant(Role::read_only), list_answer(inventory_tables(), by_shape(list, list_classic_products)));
  router.post("/api/v1/products", Access::tenant(Role::staff), by_shape(create, create_classic_product));
  // Before the id pattern, which would take "summary" for an id.
  router.get("/api/v1/products/summary", Access::tenant(Role::read_only), list_answer(inventory_tables(), summary));
  // The pattern takes a single path segment, so it does not swallow the longer receive path.
  // Requests without a user get through here, and read_one tells them apart.
  router.get("/api/v1/products/([^/]+)", Access::tenant_or_anyone(Role::read_only), read_one);
  router.put("/api/v1/products/([^/]+)", Access::tenant(Role::staff), by_shape(update, update_classic_product));
  router.del("/api/v1/products/([^/]+)", Access::tenant(Role::staff), remove);
  router.post("/api/v1/products/([^/]+)/receive", Access::tenant(Role::staff), receive_units);
}

}  // namespace qmh::service
