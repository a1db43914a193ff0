/*
 * Registers the routes for locations, movements and stock transfers in one call, and names the
 * tables that the transit lists depend on.
 */
#include "rest/transit/transit_routes.h"

namespace qmh::service {

void install_transit_routes(ApiRouter& router) {
  install_transit_location_routes(router);
  install_transit_movement_routes(router);
  install_stock_transfer_routes(router);
}

const ListTables& transit_tables() {
  static const ListTables tables{"transit_movements", "transit_balances", "transit_locations", "products", "locations"};
  return tables;
}

}  // namespace qmh::service
