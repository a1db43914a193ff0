#pragma once
// Returns and exchanges against invoice lines: the suite's records with their
// inspection states, and the older screens' shapes of the same returns.
#include "rest/api_router.h"
#include "rest/list_answer.h"

namespace qmh::service {

void install_return_routes(ApiRouter& router);
void install_return_status_routes(ApiRouter& router);
void install_classic_return_routes(ApiRouter& router);

// The older shapes of the list and of a create, for by_shape.
void classic_return_list(RequestContext& context);
void classic_return_create(RequestContext& context);

void install_returns_routes(ApiRouter& router);

// What every returns list is made of: the returns, the invoices and lines
// they take back, their products and the people who handled them.
const ListTables& return_tables();

}  // namespace qmh::service
