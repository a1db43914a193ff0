#include "operations/register_host_operations.h"

namespace qmh::operations {

void register_host_operations(bridge::HostOperationRouter& router, HostOperationServices& services) {}

}  // namespace qmh::operations
