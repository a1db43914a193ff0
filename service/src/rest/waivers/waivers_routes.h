#pragma once
// Liability waivers a workspace has its customers sign: created from a
// template, signed on screen or on paper, or voided; never deleted.
#include "rest/api_router.h"

namespace qmh::service {

void install_waiver_routes(ApiRouter& router);
void install_waiver_status_routes(ApiRouter& router);

void install_waivers_routes(ApiRouter& router);

}  // namespace qmh::service
