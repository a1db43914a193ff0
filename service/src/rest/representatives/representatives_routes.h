#pragma once
// The sales team of a workspace: representatives with their targets and
// commission rates by month.
#include "rest/api_router.h"

namespace qmh::service {

void install_representatives_routes(ApiRouter& router);

}  // namespace qmh::service
