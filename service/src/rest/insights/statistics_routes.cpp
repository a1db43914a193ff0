// GET /api/v1/statistics/overview?start_date&end_date[&category_id][&location_id]:
// one store's sales over a period against the as many days before it, its
// sales by category and by customer market, and its stock risk, computed
// here from the workspace's invoices, products and customers.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/insights/statistics_overview.h"
#include "rest/insights/statistics_records.h"
#include "rest/insights/statistics_routes.h"
#include "rest/list_answer.h"
#include "rest/location_check.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

std::optional<std::string> param_of(const RequestContext& context, const char* name) {
  if (!context.request.has_param(name)) return std::nullopt;
  return context.request.get_param_value(name);
}

void overview(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  statistics::Range range{param_of(context, "start_date").value_or(""), param_of(context, "end_date").value_or(""),
                          param_of(context, "category_id")};
  auto periods = statistics::periods_of(range.from, range.to);
  if (range.category_id)
    require_workspace_row(context.db, "categories", workspace_id, *range.category_id, "That category no longer exists.");
  auto location_id = query_location(context);
  auto records = statistics::read_records(context.db, workspace_id, periods.previous_from, range.to, location_id);
  context.send_json(200, statistics::overview(range, periods, records));
}

}  // namespace

void install_statistics_routes(ApiRouter& router) {
  router.get("/api/v1/statistics/overview", Access::tenant(Role::read_only),
             list_answer({"invoices", "invoice_lines", "customers", "products", "product_stock", "categories", "locations"},
                         overview));
}

}  // namespace qmh::service
