#pragma once
// The workspace domain: the workspaces themselves with their profile and
// logo, their members and invitations, and their stores.
#include "rest/api_router.h"

namespace qmh::service {

void install_workspace_profile_routes(ApiRouter& router);
void install_workspace_logo_routes(ApiRouter& router);
void install_location_routes(ApiRouter& router);
void install_member_routes(ApiRouter& router);
void install_invitation_routes(ApiRouter& router);

void install_workspace_routes(ApiRouter& router);
void install_workspace_test_controls(ApiRouter& router);

}  // namespace qmh::service
