#pragma once
// The statistics overview of a store.
#include "rest/api_router.h"

namespace qmh::service {

void install_statistics_routes(ApiRouter& router);

}  // namespace qmh::service
