#pragma once
// The opener's file operations: open_path {path} within "$TEMP/**" (its
// operation scope; picked files do not count), reveal_item_in_dir {path},
// which has no scope of its own and only shows an absolute path's folder.
#include "bridge/host_operations.h"
#include "capability/capability_table.h"
#include "seams/known_folders.h"
#include "seams/opener.h"

namespace qmh::operations {

void register_opener_operations(bridge::HostOperationRouter& router, const capability::CapabilityTable& table,
                                seams::KnownFolders& folders, seams::Opener& opener);

}  // namespace qmh::operations
