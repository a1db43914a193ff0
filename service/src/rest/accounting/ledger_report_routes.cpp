// /api/v1/reports/profit-and-loss and /balance-sheet: the ledger's totals
// over its posted entries, in cents. Income, liability and equity count
// credits less debits, assets and expenses debits less credits; the
// balance sheet's equity holds every year's earnings.
#include <SQLiteCpp/Statement.h>

#include <map>

#include "db/sql.h"
#include "rest/accounting/accounting_routes.h"
#include "rest/accounting/classic_tracker_routes.h"
#include "rest/api_error.h"
#include "rest/day_field.h"
#include "rest/money.h"

namespace qmh::service {
namespace {

// Debits less credits by account type over posted entries from `from` (none: the beginning) to `to`.
std::map<std::string, std::int64_t> debit_balance_by_type(SQLite::Database& db, const std::string& workspace_id,
                                                           const std::optional<std::string>& from, const std::string& to) {
  // Both ends of the range count, and drafts stay out through the status. A NULL `from` makes its
  // condition true for every entry. An account type without posted lines gives no row at all.
  SQLite::Statement rows(db,
                         "SELECT a.account_type, SUM(l.debit_cents - l.credit_cents) FROM journal_entries e "
                         "JOIN journal_lines l ON l.entry_id = e.id JOIN ledger_accounts a ON a.id = l.account_id AND a.workspace_id = e.workspace_id "
                         "WHERE e.workspace_id = ? AND e.status = 'posted' AND (? IS NULL OR e.entry_date >= ?) AND e.entry_date <= ? "
                         "GROUP BY a.account_type");
  // `from` is bound twice because the NULL check and the comparison each have their own
  // placeholder.
  bind_all(rows, workspace_id, from, from, to);
  std::map<std::string, std::int64_t> totals;
  while (rows.executeStep()) totals[rows.getColumn(0).getString()] = rows.getColumn(1).getInt64();
  return totals;
}

// An absent parameter is passed on as null, which differs from one given with empty text, and
// required_day judges both.
std::string query_day(const httplib::Request& request, const char* name) {
  return required_day({{name, request.has_param(name) ? nlohmann::json(request.get_param_value(name)) : nlohmann::json()}}, name);
}

void profit_and_loss(RequestContext& context) {
  std::string start = query_day(context.request, "start_date");
  std::string end = query_day(context.request, "end_date");
  auto totals = debit_balance_by_type(context.db, context.active_workspace().id, start, end);
  // Looking up a type that has no row inserts 0, so an empty ledger reports zeros. The minus turns
  // debits less credits into credits less debits: 500.00 of sales sums to -50000 and becomes
  // 50000.
  std::int64_t income = -totals["income"];
  std::int64_t expense = totals["expense"];
  context.send_json(200, {{"start_date", start},
                          {"end_date", end},
                          {"total_income", dollars_text(income)},
                          {"total_expense", dollars_text(expense)},
                          {"net_income", dollars_text(income - expense)}});
}

void balance_sheet(RequestContext& context) {
  std::string as_of = query_day(context.request, "as_of_date");
  // With no start the totals run from the first entry, since a balance sheet shows a position and
  // not a span of time.
  auto totals = debit_balance_by_type(context.db, context.active_workspace().id, std::nullopt, as_of);
  // Income of -50000 and expenses of 30000 give earnings of 20000. Added to equity below, they
  // make assets equal liabilities plus equity as long as the posted entries balance.
  std::int64_t earnings = -totals["income"] - totals["expense"];
  context.send_json(200, {{"as_of_date", as_of},
                          {"total_assets", dollars_text(totals["asset"])},
                          {"total_liabilities", dollars_text(-totals["liability"])},
                          {"total_equity", dollars_text(-totals["equity"] + earnings)}});
}

}  // namespace

void install_ledger_report_routes(ApiRouter& router) {
  // This path has two handlers, and by_shape stands in front of them to pick one; the balance
  // sheet has a single handler.
  router.get("/api/v1/reports/profit-and-loss", Access::tenant(Role::read_only),
             list_answer(ledger_tables(), by_shape(profit_and_loss, classic_profit_and_loss)));
  router.get("/api/v1/reports/balance-sheet", Access::tenant(Role::read_only), list_answer(ledger_tables(), balance_sheet));
}

}  // namespace qmh::service
