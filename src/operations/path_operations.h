#pragma once
// The path group: where the page's folders are and how paths are put
// together. Nothing here touches a file.
//
//   resolve_directory {directory: "temp" | "download", path?} -> text
//   join {paths}, resolve {paths} -> text
//   normalize, dirname, extname, is_absolute {path}; basename {path, ext?}
#include "bridge/host_operations.h"
#include "seams/known_folders.h"

namespace qmh::operations {

void register_path_operations(bridge::HostOperationRouter& router, seams::KnownFolders& folders);

}  // namespace qmh::operations
