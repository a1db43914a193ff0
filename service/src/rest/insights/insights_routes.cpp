/*
 * Installs the insights domain's routes, which here are the activity log's.
 */
#include "rest/insights/insights_routes.h"

namespace qmh::service {

void install_insights_routes(ApiRouter& router) { install_activity_log_routes(router); }

}  // namespace qmh::service
