#pragma once
// The event group: the page listens for events by name and emits them to
// every listener, or to the listeners of one window.
//
//   listen   {event, target?: window label} -> listener id
//   unlisten {event, eventId} -> null
//   emit     {event, payload?} -> null
//   emit_to  {target: window label, event, payload?} -> null
#include "bridge/host_operations.h"
#include "operations/host_operation_services.h"

namespace qmh::operations {

void register_event_operations(bridge::HostOperationRouter& router, EventSink& sink);

}  // namespace qmh::operations
