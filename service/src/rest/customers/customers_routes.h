#pragma once
// The customer directory of a workspace.
#include "rest/api_router.h"

namespace qmh::service {

void install_customers_routes(ApiRouter& router);

}  // namespace qmh::service
