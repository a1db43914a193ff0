/*
 * Creates the real parts as locals and hands run() their addresses.
 */
#include "app/program_entry.h"

#include "app/startup.h"
#include "commands/native_commands.h"
#include "seams/child_process.h"
#include "seams/installer_launch.h"
#include "seams/known_folders.h"
#include "seams/label_printer.h"

namespace qmh::app {


void program_entry() {
  seams::RealKnownFolders folders;
  seams::CupsLabelPrinter printer;
  seams::RealChildProcessRunner processes;
  auto commands = commands::make_native_commands(folders, printer, processes);
  auto opener = seams::make_system_opener();
  seams::RealInstallerLaunch installer;
  // The pointers stay valid because run() ends the process instead of returning. The runner given
  // to the commands is also the one whose end_all() run() calls at the end.
  HostParts parts{commands.get(), &folders, opener.get(), &installer, &processes};
  run(parts, StartOptions{});
}

}  // namespace qmh::app
