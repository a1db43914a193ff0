// GET /api/v1/reports/inventory, /invoices, /invoices/detail and /returns:
// the older accounting page's CSV reports, the same in both shapes, for
// accountants and up.
#include "http/answer_compression.h"
#include "rest/accounting/classic_tracker_routes.h"
#include "rest/accounting/csv_reports.h"

namespace qmh::service {
namespace {

using CsvReport = std::string (*)(SQLite::Database&, const std::string&);

RouteHandler csv_answer(CsvReport report) {
  return [report](RequestContext& context) {
    context.response.status = 200;
    set_text_answer(context.request, context.response, report(context.db, context.active_workspace().id),
                    "text/csv; charset=utf-8");
  };
}

}  // namespace

void install_csv_report_routes(ApiRouter& router) {
  router.get("/api/v1/reports/inventory", Access::tenant(Role::accountant), csv_answer(inventory_report_csv));
  router.get("/api/v1/reports/invoices", Access::tenant(Role::accountant), csv_answer(invoice_summary_csv));
  router.get("/api/v1/reports/invoices/detail", Access::tenant(Role::accountant), csv_answer(invoice_detail_csv));
  router.get("/api/v1/reports/returns", Access::tenant(Role::accountant), csv_answer(returns_report_csv));
}

}  // namespace qmh::service
