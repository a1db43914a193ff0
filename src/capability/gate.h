#pragma once
#include "bridge/host_operations.h"
#include "capability/capability_table.h"

namespace qmh::capability {

// The router's gate over `table`, which must outlive the router.
bridge::HostOperationRouter::Gate make_gate(const CapabilityTable& table);

}  // namespace qmh::capability
