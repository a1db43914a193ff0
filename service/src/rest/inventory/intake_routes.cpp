// POST /api/v1/inventory/intake: stock received by barcode. Units of a known
// SKU are added at the location; a new SKU becomes a product, with its name,
// brand, model and picture from the catalogue when the barcode is known there.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/inventory/catalog_fixture.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/inventory/product_answer.h"
#include "rest/inventory/product_write.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/stock/product_stock.h"
#include "rest/stock/stock_ledger.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kMaxReceived = 100000;

// An intake whose fields have passed their checks. The price and quantity have no defaults, so
// read_intake must set them before they are used.
struct Intake {
  std::string upc;
  std::string sku;
  std::string condition;
  std::int64_t price_cents;
  std::int64_t quantity;
  std::optional<std::string> notes;
  std::optional<std::string> location_id;
};

Intake read_intake(const nlohmann::json& body) {
  refuse_unknown_fields(body, {"upc", "sku", "condition", "price", "quantity", "condition_notes", "location_id"},
                        "an intake");
  Intake intake;
  auto upc = body.find("upc");
  // The type is tested first, since get_ref throws its own error on a value that is no text.
  if (upc == body.end() || !upc->is_string() || !valid_barcode(upc->get_ref<const std::string&>()))
    throw ApiError::invalid_field("upc", "must be a barcode of 8 to 14 digits.");
  intake.upc = upc->get<std::string>();
  intake.sku = trimmed(required_text_field(body, "sku", kMaxSkuLength));
  auto condition = body.find("condition");
  if (condition == body.end() || !is_product_condition(*condition)) throw ApiError::invalid_field("condition", "must be NEW, OPEN_BOX, SCRATCH_DENT, USED or REFURBISHED.");
  intake.condition = condition->get<std::string>();
  auto price = body.find("price");
  // Required here, while the older screens' product body counts a missing price as 0.
  if (price == body.end()) throw ApiError::invalid_field("price", "is required.");
  intake.price_cents = cents_of(*price, "price");
  intake.quantity = required_whole_number(body, "quantity", 1, kMaxReceived);
  intake.notes = optional_text_field(body, "condition_notes", 1000);
  intake.location_id = optional_text_field(body, "location_id", 64);
  return intake;
}

// The SKU is matched without regard to ASCII case, so an intake for "ab-1" adds to the product
// "AB-1" instead of creating a second one.
std::optional<std::string> product_with_sku(SQLite::Database& db, const std::string& workspace_id,
                                            const std::string& sku) {
  SQLite::Statement row(db, "SELECT id FROM products WHERE workspace_id = ? AND sku = ? COLLATE NOCASE");
  bind_all(row, workspace_id, sku);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

// Unlike the category names the older screens send, a catalogue category the workspace lacks is
// not created; the product then has no category.
std::optional<std::string> category_named(SQLite::Database& db, const std::string& workspace_id, const char* name) {
  SQLite::Statement row(db, "SELECT id FROM categories WHERE workspace_id = ? AND name = ? COLLATE NOCASE");
  bind_all(row, workspace_id, name);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

// Inserts the product without any stock; the caller books the units afterwards, for new and known
// products alike. A barcode missing from the catalogue gives a null record: the SKU then serves as
// the name, and brand, model, category and picture stay empty.
std::string create_from_intake(RequestContext& context, const Intake& intake, const std::string& now) {
  const std::string& workspace_id = context.active_workspace().id;
  const CatalogRecord* record = find_catalog_record(intake.upc);
  std::string name = record ? record->title : intake.sku;
  std::string id = random_uuid();
  // Takes a pointer to a member, so that one null check covers both fields read through it.
  auto from_record = [record](const char* CatalogRecord::*field) {
    return record ? std::optional<std::string>(record->*field) : std::nullopt;
  };
  // The notes follow the name on a new line: "Drill" with the note "Scratched" gives a sales
  // description of two lines, and without a note just "Drill".
  execute(context.db,
          "INSERT INTO products (id, workspace_id, sku, name, sales_description, brand, model_number, category_id, "
          "condition, price_cents, upc, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          id, workspace_id, intake.sku, name, intake.notes ? name + "\n" + *intake.notes : name,
          from_record(&CatalogRecord::brand), from_record(&CatalogRecord::model_or_mpn),
          record ? category_named(context.db, workspace_id, record->category) : std::nullopt, intake.condition,
          intake.price_cents, intake.upc, now, now);
  // The row holds only a URL under the service's own public address and names no storage key.
  if (record)
    execute(context.db, "INSERT INTO product_images (product_id, position, url) VALUES (?, 0, ?)", id,
            context.public_url + kCatalogImagePath + record->upc + ".png");
  return id;
}

void intake(RequestContext& context) {
  auto body = json_object_body(context.request);
  Intake intake = read_intake(body);
  const std::string& workspace_id = context.active_workspace().id;
  create_once(context, body, [&] {
    auto location = stock_location(context.db, workspace_id, intake.location_id);
    std::string now = iso_utc(context.now());
    auto existing = product_with_sku(context.db, workspace_id, intake.sku);
    std::string id = existing ? *existing : create_from_intake(context, intake, now);
    // change_units takes the new number at the location, so the units there are added in: 5 in
    // place and 3 received book 8.
    change_units(context.db, movement_cause(context, "intake"), id, location,
                 units_at(context.db, id, location) + intake.quantity);
    // A known product keeps its name, price and condition whatever the intake says, and takes the
    // barcode only when it has none. A new one already has its barcode and times from the insert.
    if (existing) {
      execute(context.db, "UPDATE products SET upc = ? WHERE id = ? AND upc IS NULL", intake.upc, id);
      touch_product(context.db, id, now);
    }
    log_product_activity(context, id, existing ? "receive" : "create");
    return StoredAnswer{existing ? 200 : 201, {{"inventory_id", id}, {"created", !existing}}};
  });
}

}  // namespace

void install_intake_routes(ApiRouter& router) {
  router.post("/api/v1/inventory/intake", Access::tenant(Role::staff), intake);
}

}  // namespace qmh::service
