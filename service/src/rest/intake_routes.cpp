// POST /api/v1/inventory/intake: stock received by barcode. Units of a known
// SKU are added at the location; a new SKU becomes a product, with its name,
// brand, model and picture from the catalogue when the barcode is known there.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/catalog_fixture.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/product_answer.h"
#include "rest/product_stock.h"
#include "rest/product_write.h"
#include "rest/replayed_answer.h"
#include "rest/rest_routes.h"

namespace qmh::service {
namespace {

// The message in read_intake spells out this number, so the two change together.
constexpr std::int64_t kMaxReceived = 100000;

// The body after its checks. The price and quantity have no defaults, so the struct is complete
// only once read_intake returns it.
struct Intake {
  std::string upc;
  std::string sku;
  std::string condition;
  std::int64_t price_cents;
  std::int64_t quantity;
  std::optional<std::string> notes;
  std::optional<std::string> location_id;
};

// Checks the fields in a fixed order and throws at the first bad one, so a body with several
// mistakes reports one of them. It runs before the transaction opens.
Intake read_intake(const nlohmann::json& body) {
  Intake intake;
  auto upc = body.find("upc");
  if (upc == body.end() || !upc->is_string() || !valid_barcode(upc->get_ref<const std::string&>()))
    throw ApiError::invalid_field("upc", "must be a barcode of 8 to 14 digits.");
  intake.upc = upc->get<std::string>();
  intake.sku = required_text_field(body, "sku", kMaxSkuLength);
  // Cuts the leading blanks, then the trailing ones: " AB-1 " becomes "AB-1 " and then "AB-1". At
  // least one other character must be present, since substr throws std::out_of_range when
  // find_first_not_of finds none.
  intake.sku = intake.sku.substr(intake.sku.find_first_not_of(" \t\r\n"));
  intake.sku.erase(intake.sku.find_last_not_of(" \t\r\n") + 1);
  auto condition = body.find("condition");
  if (condition == body.end() || !is_product_condition(*condition)) throw ApiError::invalid_field("condition", "must be NEW, OPEN_BOX, SCRATCH_DENT, USED or REFURBISHED.");
  intake.condition = condition->get<std::string>();
  auto price = body.find("price");
  if (price == body.end()) throw ApiError::invalid_field("price", "is required.");
  intake.price_cents = cents_of(*price, "price");
  auto quantity = body.find("quantity");
  // The integer test comes first because converting 2.5 would quietly give 2. Both ends count: 1
  // and 100000 pass, 0 and 100001 do not.
  if (quantity == body.end() || !quantity->is_number_integer() || quantity->get<std::int64_t>() < 1 ||
      quantity->get<std::int64_t>() > kMaxReceived)
    throw ApiError::invalid_field("quantity", "must be a whole number from 1 to 100000.");
  intake.quantity = quantity->get<std::int64_t>();
  // An explicit null is treated like an absent field, here and for the location.
  if (auto notes = body.find("condition_notes"); notes != body.end() && !notes->is_null()) {
    if (!notes->is_string() || character_count(notes->get_ref<const std::string&>()) > 1000)
      throw ApiError::invalid_field("condition_notes", "must be text of at most 1000 characters.");
    intake.notes = notes->get<std::string>();
  }
  if (auto location = body.find("location_id"); location != body.end() && !location->is_null()) {
    if (!location->is_string()) throw ApiError::invalid_field("location_id", "must be text.");
    intake.location_id = location->get<std::string>();
  }
  // A misspelt optional field such as "notes" is refused instead of being silently lost. A new
  // field has to be added to this list as well as read above.
  for (const auto& [key, value] : body.items())
    if (key != "upc" && key != "sku" && key != "condition" && key != "price" && key != "quantity" &&
        key != "condition_notes" && key != "location_id")
      throw ApiError::invalid_field(key, "is not a field of an intake.");
  return intake;
}

// The SKU alone decides whether an intake adds to a product or creates one; the barcode is not
// compared. It finds the SKU as read_intake trimmed it.
std::optional<std::string> product_with_sku(SQLite::Database& db, const std::string& workspace_id,
                                            const std::string& sku) {
  SQLite::Statement row(db, "SELECT id FROM products WHERE workspace_id = ? AND sku = ?");
  row.bind(1, workspace_id);
  row.bind(2, sku);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

// Letter case is ignored, so the catalogue's "Power tools" finds a category named "power TOOLS".
// When nothing matches, no category is created and the new product simply has none.
std::optional<std::string> category_named(SQLite::Database& db, const std::string& workspace_id, const char* name) {
  SQLite::Statement row(db, "SELECT id FROM categories WHERE workspace_id = ? AND name = ? COLLATE NOCASE");
  row.bind(1, workspace_id);
  row.bind(2, name);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

// Writes the product and, for a known barcode, its picture, but no units: the caller sets those
// afterwards. Without a catalogue record the SKU serves as the name, and brand, model and category
// stay null.
std::string create_from_intake(RequestContext& context, const Intake& intake, const std::string& now) {
  const std::string& workspace_id = context.active_workspace().id;
  const CatalogRecord* record = find_catalog_record(intake.upc);
  std::string name = record ? record->title : intake.sku;
  std::string id = random_uuid();
  SQLite::Statement insert(context.db,
                           "INSERT INTO products (id, workspace_id, sku, name, sales_description, brand, "
                           "model_number, category_id, condition, price_cents, upc, created_at, updated_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, id);
  insert.bind(2, workspace_id);
  insert.bind(3, intake.sku);
  insert.bind(4, name);
  // The notes go on a line of their own below the name: "AB-1" with the notes "Box dented" gives
  // two lines. Without notes the description is just the name.
  insert.bind(5, intake.notes ? name + "\n" + *intake.notes : name);
  bind_optional(insert, 6, record ? std::optional<std::string>(record->brand) : std::nullopt);
  bind_optional(insert, 7, record ? std::optional<std::string>(record->model_or_mpn) : std::nullopt);
  bind_optional(insert, 8, record ? category_named(context.db, workspace_id, record->category) : std::nullopt);
  insert.bind(9, intake.condition);
  insert.bind(10, intake.price_cents);
  insert.bind(11, intake.upc);
  insert.bind(12, now);
  insert.bind(13, now);
  insert.exec();
  // The address ends in the record's barcode, as in /media/catalog/098765432105.png, which is the
  // path the catalogue's picture route matches.
  if (record) {
    SQLite::Statement image(context.db, "INSERT INTO product_images (product_id, position, url) VALUES (?, 0, ?)");
    image.bind(1, id);
    image.bind(2, context.origin + kCatalogImagePath + record->upc + ".png");
    image.exec();
  }
  return id;
}

// Product, units and remembered answer are written in one transaction that is committed only at
// the end, so an error on the way never reaches the commit.
void intake(RequestContext& context) {
  auto body = json_object_body(context.request);
  Intake intake = read_intake(body);
  const std::string& workspace_id = context.active_workspace().id;
  auto idempotent = IdempotentRequest::of(context.request, context.signed_in().id,
                                          "POST /api/v1/inventory/intake " + workspace_id, body);

  WriteTransaction transaction(context.db);
  // Looked up inside the transaction and before the first write, so a repeated request gets its
  // earlier answer instead of adding the units again. Nothing has been written yet, so returning
  // without a commit loses nothing.
  if (send_replayed_answer(idempotent, context)) return;
  auto location = stock_location(context.db, workspace_id, intake.location_id);
  std::string now = iso_utc(context.now());
  auto existing = product_with_sku(context.db, workspace_id, intake.sku);
  std::string id = existing ? *existing : create_from_intake(context, intake, now);
  // set_units takes the new total, not the difference: 4 units at the location and 6 received are
  // stored as 10. Reading and writing in the same transaction keeps the sum consistent.
  set_units(context.db, id, location, units_at(context.db, id, location) + intake.quantity);
  if (existing) {
    // A known product only gets the barcode if it has none; the price, condition and notes of the
    // intake are not applied to it. The touch is needed here because a new product already got its
    // timestamps from the insert.
    SQLite::Statement upc(context.db, "UPDATE products SET upc = ? WHERE id = ? AND upc IS NULL");
    upc.bind(1, intake.upc);
    upc.bind(2, id);
    upc.exec();
    touch_product(context.db, id, now);
  }
  // Remembered before the commit, so the units and the stored answer are saved together. It is
  // sent only after the commit, so no client hears of stock that was not saved.
  StoredAnswer answer{existing ? 200 : 201, {{"inventory_id", id}, {"created", !existing}}};
  if (idempotent) idempotent->remember(context.db, answer, now);
  transaction.commit();
  context.send_json(answer.status, answer.body);
}

}  // namespace

void install_intake_routes(ApiRouter& router) {
  router.post("/api/v1/inventory/intake", Access::tenant(Role::staff), intake);
}

}  // namespace qmh::service
