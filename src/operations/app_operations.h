#pragma once
// The app group's queries: version, name, identifier, framework version
// and bundle type (null when the program was not installed from a package).
#include "bridge/host_operations.h"
#include "operations/host_operation_services.h"

namespace qmh::operations {

void register_app_operations(bridge::HostOperationRouter& router, const AppIdentity& app);

}  // namespace qmh::operations
