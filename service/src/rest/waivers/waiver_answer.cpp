/*
 * Reads waivers from the database as the JSON the routes send. kWaiverColumns fixes the column
 * order and waiver_of reads by index in that order, so a query must select exactly these columns
 * first; waiver_answer does so for one waiver by workspace and id.
 */
#include "rest/waivers/waiver_answer.h"

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/workspace_row.h"

namespace qmh::service {

// A column added or moved here shifts the indexes in waiver_of, which must change with it.
const char* const kWaiverColumns =
    "id, waiver_number, template_id, language, status, invoice_id, snapshot_invoice_number, "
    "snapshot_customer_name, snapshot_customer_email, snapshot_customer_phone, snapshot_address, details, "
    "signer_name, signed_at, signature_method, signature_image, void_reason, created_by_name, row_version, "
    "created_at, updated_at";

// Expects the statement to stand on a row. Nullable columns go through text and become JSON null,
// so their keys are still present. The details are stored as JSON text and parsed back into an
// object; text that is not JSON makes parse throw.
nlohmann::json waiver_of(SQLite::Statement& row) {
  auto text = [&](int column) { return text_or_null(optional_text(row.getColumn(column))); };
  return {{"id", row.getColumn(0).getString()},
          {"waiver_number", row.getColumn(1).getString()},
          {"template_id", row.getColumn(2).getString()},
          {"language", row.getColumn(3).getString()},
          {"status", row.getColumn(4).getString()},
          {"invoice_id", text(5)},
          {"snapshot_invoice_number", text(6)},
          {"snapshot_customer_name", row.getColumn(7).getString()},
          {"snapshot_customer_email", text(8)},
          {"snapshot_customer_phone", text(9)},
          {"snapshot_address", text(10)},
          {"details", nlohmann::json::parse(row.getColumn(11).getString())},
          {"signer_name", text(12)},
          {"signed_at", text(13)},
          {"signature_method", text(14)},
          {"signature_image", text(15)},
          {"void_reason", text(16)},
          {"created_by_name", text(17)},
          {"row_version", row.getColumn(18).getInt64()},
          {"created_at", row.getColumn(19).getString()},
          {"updated_at", row.getColumn(20).getString()}};
}

nlohmann::json waiver_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, std::string("SELECT ") + kWaiverColumns + " FROM waivers", workspace_id, id,
                            "Waiver not found.", waiver_of);
}

}  // namespace qmh::service
