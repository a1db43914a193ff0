#pragma once
// The insights domain: the workspace's activity log and its revenue by day.
#include "rest/api_router.h"

namespace qmh::service {

void install_activity_log_routes(ApiRouter& router);

void install_insights_routes(ApiRouter& router);

}  // namespace qmh::service
