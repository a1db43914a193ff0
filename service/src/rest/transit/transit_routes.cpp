#include "rest/transit/transit_routes.h"

namespace qmh::service {

void install_transit_routes(ApiRouter& router) {
  install_transit_location_routes(router);
  install_transit_movement_routes(router);
  install_stock_transfer_routes(router);
}

}  // namespace qmh::service
