#pragma once
// The workspace domain: the workspaces themselves with their profile and
// logo, and their stores. Its tables are the core's (db/schema.cpp), as
// every domain scopes its rows to a workspace.
#include "rest/api_router.h"

namespace qmh::service {

void install_workspace_profile_routes(ApiRouter& router);
void install_workspace_logo_routes(ApiRouter& router);
void install_location_routes(ApiRouter& router);

void install_workspace_routes(ApiRouter& router);

}  // namespace qmh::service
