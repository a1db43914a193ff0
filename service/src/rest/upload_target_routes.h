#pragma once
// PUT /uploads/{token}: where every upload address points.
#include "rest/api_router.h"

namespace qmh::service {

void install_upload_target_routes(ApiRouter& router);

}  // namespace qmh::service
