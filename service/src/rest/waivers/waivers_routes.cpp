/*
 * Registers the routes for the waivers themselves, then those for their status.
 */
#include "rest/waivers/waivers_routes.h"

namespace qmh::service {

void install_waivers_routes(ApiRouter& router) {
  install_waiver_routes(router);
  install_waiver_status_routes(router);
}

}  // namespace qmh::service
