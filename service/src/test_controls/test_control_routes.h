#pragma once
// Routes under /__test__/ for tests and demos, installed only when the service
// starts with --test-controls: read the last code sent to a user, set token
// lifetimes, revoke refresh tokens, inject faults, reset to the sample data.
#include "rest/api_router.h"

namespace qmh::service {

void install_test_control_routes(ApiRouter& router);

}  // namespace qmh::service
