/*
 * Reads a workspace's rows of ledger_accounts, either as JSON for answers or as a small struct for
 * other service code. The single answer and the list share one column list and one row mapper, so
 * an account has the same shape in both. The lookup that fills LedgerAccountRow selects its own
 * shorter list and reads it by its own positions.
 */
#include "rest/accounting/ledger_accounts.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/accounting/ledger_refusal.h"
#include "rest/json_body.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// The order is a contract with account_of_row, which reads positions 0 to 10; a column added in
// the middle shifts those after it. The text runs on through FROM, so callers put SELECT before it
// and their conditions after it.
constexpr const char* kColumns =
    "id, account_code, name, account_type, account_subtype, parent_account_id, is_default, is_active, row_version, "
    "created_at, updated_at FROM ledger_accounts";

// The parent is read as optional because an account can have none, and getString would turn that
// NULL into empty text.
nlohmann::json account_of_row(SQLite::Statement& row) {
  return {{"id", row.getColumn(0).getString()},
          {"account_code", row.getColumn(1).getString()},
          {"name", row.getColumn(2).getString()},
          {"account_type", row.getColumn(3).getString()},
          {"account_subtype", row.getColumn(4).getString()},
          {"parent_account_id", text_or_null(optional_text(row.getColumn(5)))},
          {"is_default", row.getColumn(6).getInt() != 0},
          {"is_active", row.getColumn(7).getInt() != 0},
          {"row_version", row.getColumn(8).getInt64()},
          {"created_at", row.getColumn(9).getString()},
          {"updated_at", row.getColumn(10).getString()}};
}

}  // namespace

std::optional<LedgerAccountRow> find_ledger_account(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  // No WHERE is written here: the workspace and the id go to the helper as arguments. The lambda's
  // positions follow this SELECT, not kColumns, so is_active is column 4 here and 7 there.
  return find_workspace_row(db, "SELECT id, account_code, name, account_type, is_active FROM ledger_accounts",
                            workspace_id, id, [](SQLite::Statement& row) {
                              return LedgerAccountRow{row.getColumn(0).getString(), row.getColumn(1).getString(),
                                                      row.getColumn(2).getString(), row.getColumn(3).getString(),
                                                      row.getColumn(4).getInt() != 0};
                            });
}

nlohmann::json ledger_account_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, std::string("SELECT ") + kColumns, workspace_id, id,
                            ledger_not_found(ledger_text::kAccountNotFound), account_of_row);
}

nlohmann::json ledger_account_list(SQLite::Database& db, const std::string& workspace_id) {
  // The id settles ties between equal codes, so the order stays the same from one call to the
  // next.
  SQLite::Statement rows(db, std::string("SELECT ") + kColumns + " WHERE workspace_id = ? ORDER BY account_code, id");
  bind_all(rows, workspace_id);
  // Starting from an explicit array makes a workspace without accounts answer [] instead of null.
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(account_of_row(rows));
  return list;
}

}  // namespace qmh::service
