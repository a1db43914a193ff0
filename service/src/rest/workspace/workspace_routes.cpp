/*
 * Puts the workspace domain's routes on one router by calling the five area installers in turn,
 * each adding its own paths.
 */
#include "rest/workspace/workspace_routes.h"

namespace qmh::service {

void install_workspace_routes(ApiRouter& router) {
  install_workspace_profile_routes(router);
  install_workspace_logo_routes(router);
  install_location_routes(router);
  install_member_routes(router);
  install_invitation_routes(router);
}

}  // namespace qmh::service
