// GET /api/v1/statistics/inventory/summary[?category=name]: the older
// inventory page's stock figures over all stores, for one category or all.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/list_answer.h"

namespace qmh::service {
namespace {

// The stock bands here follow the same limits as stock_status in the product answers, judged on
// units_total, the sum over all locations that triggers on product_stock maintain. With a reorder
// point of 5, a product with 3 units counts as low, one with 6 in neither band, one with 0 as out
// of stock.
void summary(RequestContext& context) {
  bool one_category = context.request.has_param("category");
  SQLite::Statement row(
      context.db,
      std::string("SELECT IFNULL(SUM(units_total), 0), COUNT(*), "
                  "IFNULL(SUM(units_total > 0 AND units_total <= reorder_point), 0), "
                  "IFNULL(SUM(units_total <= 0), 0) FROM products WHERE workspace_id = ?") +
          (one_category ? " AND category_id IN (SELECT id FROM categories WHERE workspace_id = ?1 AND name = ? COLLATE NOCASE)"
                        : ""));
  // The plain ? takes number 1, and the ?1 in the category clause reuses it, so the category name
  // is parameter 2.
  row.bind(1, context.active_workspace().id);
  if (one_category) row.bind(2, context.request.get_param_value("category"));
  // An aggregate without GROUP BY gives one row even when no product matches; IFNULL turns the
  // NULL sums of that case into zeros.
  row.executeStep();
  context.send_json(200, {{"total_units_in_stock", row.getColumn(0).getInt64()},
                          {"total_products", row.getColumn(1).getInt64()},
                          {"low_stock", row.getColumn(2).getInt64()},
                          {"out_of_stock", row.getColumn(3).getInt64()}});
}

}  // namespace

void install_inventory_statistics_routes(ApiRouter& router) {
  router.get("/api/v1/statistics/inventory/summary", Access::tenant(Role::read_only), list_answer(inventory_tables(), summary));
}

}  // namespace qmh::service
