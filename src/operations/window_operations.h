#pragma once
// The web view's zoom and print, the restart of the process group and the
// resources group's close.
//
//   webview|set_webview_zoom {value: factor > 0} -> null
//   webview|print {} -> null
//   process|restart {} -> null, then the program ends and starts again
//   resources|close {rid} -> null
#include "bridge/host_operations.h"
#include "operations/host_operation_services.h"
#include "operations/resource_table.h"

namespace qmh::operations {

void register_window_operations(bridge::HostOperationRouter& router, WebViewControl& web_view,
                                Lifecycle& lifecycle, ResourceTable& resources);

}  // namespace qmh::operations
