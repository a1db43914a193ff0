/*
 * Answers three reports with one aggregate query each, so SQLite does the adding and the C++ only
 * copies rows out. The queries take the same parameters in the same order: workspace, first day,
 * last day. The reports by account and by category share one signed amount, while the money flow
 * adds plain amounts by transaction type. A refund on an expense account therefore lowers that
 * account's total but counts as income in the flow.
 */
#include "rest/accounting/tracker_totals.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"

namespace qmh::service {
namespace {

// +amount when the transaction goes the account's way, -amount when it goes against it.
constexpr const char* kSignedAmount =
    "CASE WHEN t.transaction_type = CASE a.account_type WHEN 'income' THEN 'income' ELSE 'expense' END "
    "THEN t.amount_cents ELSE -t.amount_cents END";

// Has to go with the aliases `t` and `a` that kSignedAmount uses. The trailing space lets a GROUP
// BY follow directly.
constexpr const char* kActiveInRange =
    "FROM tracker_transactions t JOIN tracker_accounts a ON a.id = t.account_id "
    "WHERE t.workspace_id = ? AND t.status = 'active' AND t.transaction_date BETWEEN ? AND ? ";

}  // namespace

std::vector<AccountTotal> account_totals(SQLite::Database& db, const std::string& workspace_id, const DayRange& range) {
  // Grouping by id keeps two accounts of the same name apart, and the id in the ordering fixes
  // which comes first. An expense account with 5000 of expense and 1200 of income totals 3800.
  SQLite::Statement rows(db, std::string("SELECT a.id, a.name, a.account_type, SUM(") + kSignedAmount + ") " + kActiveInRange +
                                 "GROUP BY a.id ORDER BY a.name COLLATE NOCASE, a.id");
  bind_all(rows, workspace_id, range.first, range.last);
  std::vector<AccountTotal> totals;
  while (rows.executeStep())
    totals.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString(),
                      rows.getColumn(3).getInt64()});
  return totals;
}

std::vector<CategoryTotal> expense_totals_by_category(SQLite::Database& db, const std::string& workspace_id,
                                                      const DayRange& range) {
  // The LEFT JOIN keeps transactions without a category, and has to stand before WHERE, so
  // kActiveInRange cannot be reused here. Grouping goes by the shown name without ASCII case:
  // "Fuel" and "fuel" make one row.
  SQLite::Statement rows(db,
                         std::string("SELECT IFNULL(c.name, 'Uncategorized') AS category, SUM(") + kSignedAmount + ") " +
                             "FROM tracker_transactions t JOIN tracker_accounts a ON a.id = t.account_id "
                             "LEFT JOIN tracker_categories c ON c.id = t.category_id "
                             "WHERE t.workspace_id = ? AND t.status = 'active' AND t.transaction_date BETWEEN ? AND ? "
                             "AND a.account_type = 'expense' GROUP BY category COLLATE NOCASE ORDER BY category COLLATE NOCASE");
  bind_all(rows, workspace_id, range.first, range.last);
  std::vector<CategoryTotal> totals;
  while (rows.executeStep()) totals.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getInt64()});
  return totals;
}

MoneyFlow money_flow(SQLite::Database& db, const std::string& workspace_id, const DayRange& range) {
  // A CASE without ELSE gives NULL, which SUM skips; IFNULL turns the NULL sum of no matching rows
  // into 0.
  SQLite::Statement row(db, std::string("SELECT IFNULL(SUM(CASE WHEN t.transaction_type = 'income' THEN t.amount_cents END), 0), "
                                        "IFNULL(SUM(CASE WHEN t.transaction_type = 'expense' THEN t.amount_cents END), 0) ") +
                                kActiveInRange);
  bind_all(row, workspace_id, range.first, range.last);
  // An aggregate without GROUP BY yields one row even when nothing matches, so the columns can be
  // read without testing the result.
  row.executeStep();
  return {row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
}

}  // namespace qmh::service
