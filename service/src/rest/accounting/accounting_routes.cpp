/*
 * Puts the route installers of the ledger and the older tracker behind one call, and names the
 * tables their lists draw on. install_accounting_test_controls is not among them and must be
 * called separately.
 */
#include "rest/accounting/accounting_routes.h"

#include "rest/accounting/classic_tracker_routes.h"

namespace qmh::service {

void install_accounting_routes(ApiRouter& router) {
  install_ledger_account_routes(router);
  install_journal_entry_routes(router);
  install_fiscal_routes(router);
  install_ledger_report_routes(router);
  install_tracker_category_routes(router);
  install_tracker_report_routes(router);
  install_csv_report_routes(router);
}

// Built on the first call; the reference stays valid afterwards.
const ListTables& ledger_tables() {
  static const ListTables tables{"journal_entries",   "journal_lines",  "ledger_accounts",     "fiscal_years",
                                 "fiscal_periods",    "ledger_clock",   "tracker_transactions", "tracker_accounts",
                                 "tracker_categories"};
  return tables;
}

}  // namespace qmh::service
