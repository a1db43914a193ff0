#pragma once
// The file-system group, within its scope: below $TEMP at any depth and
// the files the user picked in the save dialog. Paths are compared after
// normalising and resolving symlinks; the write goes to the resolved path.
//
//   write_file       {path, data: Base64} -> null
//   write_text_file  {path, contents} -> null
//   open             {path, options?: {append?, truncate?, create?, createNew?}} -> {rid}
//   write            {rid, data: Base64} -> {written}
#include "bridge/host_operations.h"
#include "capability/capability_table.h"
#include "capability/picked_files.h"
#include "operations/resource_table.h"
#include "seams/known_folders.h"

namespace qmh::operations {

void register_fs_operations(bridge::HostOperationRouter& router, const capability::CapabilityTable& table,
                            capability::PickedFiles& picked, seams::KnownFolders& folders,
                            ResourceTable& resources);

}  // namespace qmh::operations
