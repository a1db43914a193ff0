#pragma once
// The users domain: /api/v1/users/me.
#include "rest/api_router.h"

namespace qmh::service {

void install_user_routes(ApiRouter& router);

}  // namespace qmh::service
