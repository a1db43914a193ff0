#pragma once
#include "bridge/host_operations.h"
#include "operations/host_operation_services.h"

namespace qmh::operations {

// Adds the handler of every host operation the host carries out; `services`
// must outlive the router.
void register_host_operations(bridge::HostOperationRouter& router, HostOperationServices& services);

}  // namespace qmh::operations
