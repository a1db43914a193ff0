// /api/v1/invoice-tax-zones and /api/v1/invoice-custom-items: the invoice
// form's saved tax zones and reusable items, shared by every store of the
// workspace. A PUT stores the record of that name (trimmed, any letter case)
// or replaces it, and answers the stored record.
#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <functional>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/invoices/invoices_routes.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/money.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxNameLength = 100;

// One kind of preset: its table, its value's wire field and how the value is
// read from a body and written into an answer.
struct PresetKind {
  // The table name is joined into the SQL text, so it must stay a constant and never come from a
  // request.
  const char* table;
  const char* field;
  std::function<std::int64_t(const nlohmann::json&)> stored_value;
  std::function<nlohmann::json(std::int64_t)> wire_value;
};

// Thousandths of a percent, so 6.875 stays exact.
std::int64_t rate_thousandths(const nlohmann::json& body) {
  // Reading a missing key of a const JSON object with [] is undefined, so contains() has to come
  // first.
  auto rate = body.contains("rate_percent") ? dollars_of(body["rate_percent"]) : std::nullopt;
  if (!rate || *rate < 0 || *rate > 100)
    throw ApiError::invalid_field("rate_percent", "must be a rate from 0 to 100.");
  // Rounding absorbs floating-point error in the product; digits past the third decimal are lost,
  // so 6.8754 is stored as 6875.
  return std::llround(*rate * 1000);
}

// Undoes rate_thousandths without floating point: 6875 splits into 6 and 875 and gives "6.875",
// while 7000 gives "7".
std::string rate_text(std::int64_t thousandths) {
  std::string text = std::to_string(thousandths / 1000);
  std::int64_t fraction = thousandths % 1000;
  if (fraction == 0) return text;
  // Adding 1000 and dropping the leading 1 keeps the zeros in front: 7050 leaves 50, which becomes
  // "050", then "05", and gives "7.05". The loop below stops because the fraction isn't 0 here.
  std::string digits = std::to_string(1000 + fraction).substr(1);
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

std::int64_t price_cents(const nlohmann::json& body) {
  if (!body.contains("unit_price")) throw ApiError::invalid_field("unit_price", "must be a price above 0.");
  std::int64_t cents = cents_of(body["unit_price"], "unit_price");
  if (cents <= 0) throw ApiError::invalid_field("unit_price", "must be a price above 0.");
  return cents;
}

const PresetKind kTaxZones{"invoice_tax_zones", "rate_percent", rate_thousandths,
                           [](std::int64_t value) { return nlohmann::json(rate_text(value)); }};
const PresetKind kCustomItems{"invoice_custom_items", "unit_price", price_cents,
                              [](std::int64_t value) { return nlohmann::json(dollars_text(value)); }};

// Columns are read by position, so their order must match the list in select_of.
nlohmann::json answer_of(const PresetKind& kind, SQLite::Statement& row) {
  return {{"id", row.getColumn(0).getString()},
          {"name", row.getColumn(1).getString()},
          {kind.field, kind.wire_value(row.getColumn(2).getInt64())},
          {"created_at", row.getColumn(3).getString()},
          {"updated_at", row.getColumn(4).getString()}};
}

// Ends in the workspace condition, so callers can append AND or ORDER BY; the workspace id is
// always the first parameter to bind.
std::string select_of(const PresetKind& kind) {
  return std::string("SELECT id, name, value, created_at, updated_at FROM ") + kind.table + " WHERE workspace_id = ?";
}

void list(const PresetKind& kind, RequestContext& context) {
  // NOCASE folds ASCII letters only, and the id settles the order of names that compare equal.
  SQLite::Statement rows(context.db, select_of(kind) + " ORDER BY name COLLATE NOCASE, id");
  rows.bind(1, context.active_workspace().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(answer_of(kind, rows));
  context.send_json(200, list);
}

void save(const PresetKind& kind, RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"name", kind.field}, "a saved invoice preset");
  // Trimmed before the lookup, so " County " finds and replaces "County".
  std::string name = trimmed(required_text_field(body, "name", kMaxNameLength));
  std::int64_t value = kind.stored_value(body);
  const std::string& workspace_id = context.active_workspace().id;
  std::string now = iso_utc(context.now());
  // The lookup and the write share one write transaction; apart, two saves of the same new name
  // could both find nothing and insert it twice. The body is checked before this, so a refused one
  // never starts a write.
  WriteTransaction transaction(context.db);
  SQLite::Statement existing(context.db, select_of(kind) + " AND name = ? COLLATE NOCASE");
  bind_all(existing, workspace_id, name);
  // A found id makes the insert below conflict and turn into an update, while a fresh id inserts.
  // The update leaves created_at out, so the first save's time stays, and the name takes the
  // letter case sent last.
  std::string id = existing.executeStep() ? existing.getColumn(0).getString() : random_uuid();
  execute(context.db,
          std::string("INSERT INTO ") + kind.table +
              " (id, workspace_id, name, value, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?) "
              "ON CONFLICT(id) DO UPDATE SET name = excluded.name, value = excluded.value, updated_at = excluded.updated_at",
          id, workspace_id, name, value, now, now);
  transaction.commit();
  // Read back rather than built from the values above, since a replaced record keeps an older
  // created_at than now.
  SQLite::Statement stored(context.db, select_of(kind) + " AND id = ?");
  bind_all(stored, workspace_id, id);
  stored.executeStep();
  context.send_json(200, answer_of(kind, stored));
}

}  // namespace

void install_invoice_preset_routes(ApiRouter& router) {
  // The handlers outlive this call, so they capture a pointer to a namespace-level constant, not
  // to anything local.
  for (const auto& [path, kind] : {std::pair{"/api/v1/invoice-tax-zones", &kTaxZones},
                                   std::pair{"/api/v1/invoice-custom-items", &kCustomItems}}) {
    router.get(path, Access::tenant(Role::read_only),
               list_answer({"invoice_tax_zones", "invoice_custom_items"}, [kind](RequestContext& context) { list(*kind, context); }));
    router.put(path, Access::tenant(Role::staff), [kind](RequestContext& context) { save(*kind, context); });
  }
}

}  // namespace qmh::service
