#pragma once
// The AI service's endpoints under /api/ai/: its health and the three-step
// photo enhancement. Requests name their workspace in X-Workspace-Id.
#include "rest/api_router.h"

namespace qmh::service {

void install_ai_routes(ApiRouter& router);

}  // namespace qmh::service
