/*
 * Installs the three groups of return routes through one call, and names the tables a returns list
 * draws on.
 */
#include "rest/returns/returns_routes.h"

namespace qmh::service {

void install_returns_routes(ApiRouter& router) {
  install_classic_return_routes(router);
  install_return_routes(router);
  install_return_status_routes(router);
}

const ListTables& return_tables() {
  static const ListTables tables{"returns", "invoices", "invoice_lines", "products", "users"};
  return tables;
}

}  // namespace qmh::service
