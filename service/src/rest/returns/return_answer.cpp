#include "rest/returns/return_answer.h"

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/workspace_row.h"

namespace qmh::service {

const char* const kReturnColumns =
    "id, return_number, status, action_type, notes, invoice_id, representative_id, snapshot_invoice_number, "
    "snapshot_invoice_date, snapshot_customer_name, snapshot_customer_email, snapshot_customer_phone, "
    "tenant_inventory_id, snapshot_product_name, snapshot_unit_price_cents, purchased_quantity, returned_quantity, "
    "replacement_product_id, replacement_quantity, replacement_unit_price_cents, created_by_name, updated_by_name, "
    "row_version, created_at, updated_at, location_id";

nlohmann::json return_of(SQLite::Statement& row) {
  auto text = [&](int column) { return text_or_null(optional_text(row.getColumn(column))); };
  auto cents = [&](int column) {
    return row.getColumn(column).isNull() ? nlohmann::json() : nlohmann::json(dollars_text(row.getColumn(column).getInt64()));
  };
  auto whole = [&](int column) {
    return row.getColumn(column).isNull() ? nlohmann::json() : nlohmann::json(row.getColumn(column).getInt64());
  };
  return {{"id", row.getColumn(0).getString()},
          {"return_number", row.getColumn(1).getString()},
          {"status", row.getColumn(2).getString()},
          {"action_type", row.getColumn(3).getString()},
          {"notes", text(4)},
          {"invoice_id", row.getColumn(5).getString()},
          {"representative_id", text(6)},
          {"snapshot_invoice_number", text(7)},
          {"snapshot_invoice_date", text(8)},
          {"snapshot_customer_name", text(9)},
          {"snapshot_customer_email", text(10)},
          {"snapshot_customer_phone", text(11)},
          {"tenant_inventory_id", text(12)},
          {"snapshot_product_name", row.getColumn(13).getString()},
          {"snapshot_unit_price", cents(14)},
          {"purchased_quantity", row.getColumn(15).getInt64()},
          {"returned_quantity", row.getColumn(16).getInt64()},
          {"replacement_product_id", text(17)},
          {"replacement_quantity", whole(18)},
          {"replacement_unit_price", cents(19)},
          {"created_by_name", text(20)},
          {"updated_by_name", text(21)},
          {"row_version", row.getColumn(22).getInt64()},
          {"created_at", row.getColumn(23).getString()},
          {"updated_at", row.getColumn(24).getString()},
          {"location_id", text(25)}};
}

nlohmann::json return_activity_of(SQLite::Statement& row) {
  auto price = row.getColumn(14);
  return {{"id", row.getColumn(0).getString()},
          {"action_type", row.getColumn(3).getString()},
          {"invoice_id", row.getColumn(5).getString()},
          {"representative_id", text_or_null(optional_text(row.getColumn(6)))},
          {"snapshot_unit_price", price.isNull() ? nlohmann::json() : nlohmann::json(dollars_text(price.getInt64()))},
          {"returned_quantity", row.getColumn(16).getInt64()},
          {"created_at", row.getColumn(23).getString()}};
}

nlohmann::json return_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, std::string("SELECT ") + kReturnColumns + " FROM returns", workspace_id, id,
                            "Return not found.", return_of);
}

}  // namespace qmh::service
