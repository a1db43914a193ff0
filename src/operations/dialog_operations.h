#pragma once
// dialog|save {title?, defaultPath?, filters?: [{name, extensions}]} -> the
// chosen path or null. The chosen file joins the picked-file list, so the
// page may write it (and the asset protocol serve it) until the program ends.
#include "bridge/host_operations.h"
#include "capability/picked_files.h"
#include "seams/save_dialog.h"

namespace qmh::operations {

void register_dialog_operations(bridge::HostOperationRouter& router, seams::SaveDialog& dialog,
                                capability::PickedFiles& picked);

}  // namespace qmh::operations
