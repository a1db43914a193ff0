/*
 * Adds the operation groups to one router by handing each the services it works with. Some
 * services must be the same instance across groups: files picked in the save dialog widen what the
 * file operations may write, and the file, HTTP and window groups share one resource table.
 */
#include "operations/register_host_operations.h"

#include "operations/app_operations.h"
#include "operations/dialog_operations.h"
#include "operations/event_operations.h"
#include "operations/fs_operations.h"
#include "operations/http_operations.h"
#include "operations/link_operations.h"
#include "operations/opener_operations.h"
#include "operations/path_operations.h"
#include "operations/window_operations.h"

namespace qmh::operations {

void register_host_operations(bridge::HostOperationRouter& router, HostOperationServices& services) {
  // One table for three groups means one numbering, so an id names a single resource whichever
  // group added it.
  auto& resources = services.resources;
  register_app_operations(router, services.app);
  register_path_operations(router, services.known_folders);
  register_fs_operations(router, services.capabilities, services.picked_files, services.known_folders, resources);
  register_dialog_operations(router, services.save_dialog, services.picked_files);
  register_opener_operations(router, services.capabilities, services.known_folders, services.opener);
  register_link_operations(router, services.opener);
  register_http_operations(router, services.http_client, services.capabilities, resources);
  register_window_operations(router, services.web_view, services.lifecycle, resources);
  register_event_operations(router, services.events);
}

}  // namespace qmh::operations
