#pragma once
// Installing a verified update package on this platform: recognise its
// kind, write it (or the installer inside its ZIP archive) into a fresh
// folder below the private temporary folder, and start its installer.
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "seams/installer_launch.h"
#include "seams/known_folders.h"

namespace qmh::updater {

struct InstallInputs {
  std::string product_name;
  // The offered version, as a version text.
  std::string version;
  std::vector<std::string> own_arguments;
  bool as_root = false;
};

// Succeeds once the installer has been started; the caller then ends the
// host. A failure leaves what was written and starts nothing.
Status install_package(std::string_view bytes, const InstallInputs& inputs, seams::KnownFolders& folders,
                       seams::InstallerLaunch& installer);

}  // namespace qmh::updater
