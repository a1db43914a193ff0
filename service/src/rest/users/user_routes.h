#pragma once
// The users domain: /api/v1/users/me, the users admins create, read and
// delete, and the memberships of users.
#include "rest/api_router.h"

namespace qmh::service {

void install_membership_routes(ApiRouter& router);
void install_user_admin_routes(ApiRouter& router);

void install_user_routes(ApiRouter& router);

}  // namespace qmh::service
