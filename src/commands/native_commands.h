#pragma once
// The real bodies of the three native commands.
#include <memory>

#include "bridge/native_command.h"
#include "seams/child_process.h"
#include "seams/known_folders.h"
#include "seams/label_printer.h"

namespace qmh::commands {

std::unique_ptr<bridge::NativeCommands> make_native_commands(seams::KnownFolders& folders,
                                                             seams::LabelPrinter& printer,
                                                             seams::ChildProcessRunner& processes);

}  // namespace qmh::commands
