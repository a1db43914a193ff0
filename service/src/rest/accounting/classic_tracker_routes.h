#pragma once
// The older accounting page's shapes of the paths the suite's ledger also
// answers (`/api/v1/journal-entries`, `/api/v1/accounts`,
// `/api/v1/reports/profit-and-loss`), for by_shape, and the tracker's own
// routes, which answer the same in both shapes: categories, the dashboard,
// the tax summary and the four CSV reports.
#include "rest/api_router.h"

namespace qmh::service {

void classic_list_transactions(RequestContext& context);
void classic_create_transaction(RequestContext& context);
void classic_update_transaction(RequestContext& context);
void classic_delete_transaction(RequestContext& context);

void classic_list_accounts(RequestContext& context);
void classic_create_account(RequestContext& context);
void classic_update_account(RequestContext& context);
void classic_delete_account(RequestContext& context);

void classic_profit_and_loss(RequestContext& context);

void install_tracker_category_routes(ApiRouter& router);
void install_tracker_report_routes(ApiRouter& router);
void install_csv_report_routes(ApiRouter& router);

}  // namespace qmh::service
