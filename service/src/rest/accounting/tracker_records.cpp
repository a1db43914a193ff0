/*
 * Turns tracker rows into the JSON that routes send. Each kind of record has one row converter,
 * used by both its list and its single answer, so the two can't drift apart. Converters read
 * columns by position and therefore depend on the column order of the SELECTs here. The
 * Miscellaneous lookup and its creation also live here, shared by the category routes and the
 * sample seed.
 */
#include "rest/accounting/tracker_records.h"

#include <SQLiteCpp/Statement.h>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// transaction_of reads these columns by index, so a change of order must be made in both. The
// inner join needs an account for each transaction, while the left join keeps those without a
// category. Callers add their own WHERE.
constexpr const char* kTransactionColumns =
    "SELECT t.id, t.transaction_date, t.description, t.amount_cents, t.transaction_type, t.account_id, a.name, "
    "t.category_id, c.name, t.reference_note, t.linked_invoice_id, t.status FROM tracker_transactions t "
    "JOIN tracker_accounts a ON a.id = t.account_id LEFT JOIN tracker_categories c ON c.id = t.category_id ";

// Without a category both its fields are left out; a blank note or invoice link is an empty string.
nlohmann::json transaction_of(SQLite::Statement& row) {
  nlohmann::json transaction = {
      {"transaction_id", row.getColumn(0).getString()},
      {"date", row.getColumn(1).getString()},
      {"description", row.getColumn(2).getString()},
      {"amount", dollars_number(row.getColumn(3).getInt64())},
      {"transaction_type", row.getColumn(4).getString()},
      {"account_id", row.getColumn(5).getString()},
      {"account_name", row.getColumn(6).getString()},
  };
  if (!row.getColumn(7).isNull()) {
    transaction["category_id"] = row.getColumn(7).getString();
    // The name is null when the id matches no category row; it is then sent as an empty string.
    transaction["category_name"] = optional_text(row.getColumn(8)).value_or("");
  }
  transaction["reference_note"] = optional_text(row.getColumn(9)).value_or("");
  transaction["linked_invoice_id"] = optional_text(row.getColumn(10)).value_or("");
  transaction["status"] = row.getColumn(11).getString();
  return transaction;
}

nlohmann::json account_of(SQLite::Statement& row) {
  return {{"account_id", row.getColumn(0).getString()},
          {"name", row.getColumn(1).getString()},
          {"account_type", row.getColumn(2).getString()},
          {"is_default", row.getColumn(3).getInt() != 0}};
}

nlohmann::json category_of(SQLite::Statement& row) {
  return {{"category_id", row.getColumn(0).getString()},
          {"name", row.getColumn(1).getString()},
          {"is_default", row.getColumn(2).getInt() != 0}};
}

}  // namespace

// Cents stay integers until this last step, so sums should be taken before calling it: 12045
// becomes 120.45.
double dollars_number(std::int64_t cents) { return static_cast<double>(cents) / 100; }

ApiError tracker_invalid(const std::string& field, const std::string& message) {
  return ApiError(422, "validation_error", message, {{"field", field}});
}

nlohmann::json tracker_transaction_list(SQLite::Database& db, const std::string& workspace_id,
                                        std::optional<std::int64_t> limit) {
  // The ids are random and say nothing about age, so rowid orders the transactions of one day.
  SQLite::Statement rows(db, std::string(kTransactionColumns) +
                                 "WHERE t.workspace_id = ? ORDER BY t.transaction_date DESC, t.rowid DESC LIMIT ?");
  // SQLite takes a negative LIMIT as no limit, so one statement serves both cases.
  bind_all(rows, workspace_id, limit.value_or(-1));
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(transaction_of(rows));
  return list;
}

nlohmann::json tracker_transaction_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  // The alias goes along because transactions, accounts and categories all have id and
  // workspace_id columns, which would be ambiguous in the joined query.
  return read_workspace_row(db, {kTransactionColumns, "t"}, workspace_id, id, "Transaction not found.", transaction_of);
}

nlohmann::json tracker_account_list(SQLite::Database& db, const std::string& workspace_id) {
  // Sorting by id after the name keeps the order stable for names that differ only in letter case.
  SQLite::Statement rows(db,
                         "SELECT id, name, account_type, is_default FROM tracker_accounts WHERE workspace_id = ? "
                         "ORDER BY name COLLATE NOCASE, id");
  bind_all(rows, workspace_id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(account_of(rows));
  return list;
}

nlohmann::json tracker_account_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, "SELECT id, name, account_type, is_default FROM tracker_accounts", workspace_id, id,
                            "Account not found.", account_of);
}

nlohmann::json tracker_category_list(SQLite::Database& db, const std::string& workspace_id) {
  SQLite::Statement rows(db,
                         "SELECT id, name, is_default FROM tracker_categories WHERE workspace_id = ? "
                         "ORDER BY name COLLATE NOCASE, id");
  bind_all(rows, workspace_id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(category_of(rows));
  return list;
}

nlohmann::json tracker_category_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, "SELECT id, name, is_default FROM tracker_categories", workspace_id, id,
                            "Category not found.", category_of);
}

std::optional<std::string> find_miscellaneous(SQLite::Database& db, const std::string& workspace_id) {
  // Ignores letter case like require_free_name, so a category called "miscellaneous" counts and no
  // second one is made beside it.
  SQLite::Statement found(db, "SELECT id FROM tracker_categories WHERE workspace_id = ? AND name = ? COLLATE NOCASE");
  bind_all(found, workspace_id, std::string(kMiscellaneous));
  if (!found.executeStep()) return std::nullopt;
  return found.getColumn(0).getString();
}

// Looks first and inserts only if nothing is found, so repeated calls return the same id. The two
// steps are not atomic by themselves; the list route wraps them in a write transaction. A category
// found under this name is returned unchanged, and only a new row is marked as default.
std::string miscellaneous_category(SQLite::Database& db, const std::string& workspace_id, const std::string& now) {
  if (auto found = find_miscellaneous(db, workspace_id)) return *found;
  std::string id = random_uuid();
  execute(db,
          "INSERT INTO tracker_categories (id, workspace_id, name, is_default, created_at, updated_at) VALUES (?, ?, ?, 1, ?, ?)",
          id, workspace_id, std::string(kMiscellaneous), now, now);
  return id;
}

}  // namespace qmh::service
