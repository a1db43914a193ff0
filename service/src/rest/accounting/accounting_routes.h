#pragma once
// The ledger of each workspace: its chart of accounts, journal entries,
// fiscal years with their monthly periods, and statement totals; beside it
// the older page's single-entry tracker and its reports.
#include "rest/api_router.h"
#include "rest/list_answer.h"

namespace qmh::service {

void install_ledger_account_routes(ApiRouter& router);
void install_journal_entry_routes(ApiRouter& router);
void install_fiscal_routes(ApiRouter& router);
void install_ledger_report_routes(ApiRouter& router);

void install_accounting_routes(ApiRouter& router);

// What every ledger list and statement is made of, in either shape: the
// ledger's entries, accounts and periods, and the older page's tracker.
const ListTables& ledger_tables();

// /__test__/ledger-today: pins the ledger's today, or with null returns it to the clock.
void install_accounting_test_controls(ApiRouter& router);

}  // namespace qmh::service
