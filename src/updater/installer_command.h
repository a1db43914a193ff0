#pragma once
// The command lines that hand a verified package to its installer. On this
// platform: a Debian package goes to dpkg (through pkexec unless the host
// runs as root), an AppImage is the new program itself and is started with
// the host's own arguments. The Windows installers' parameter texts are
// kept beside them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seams/installer_launch.h"

namespace qmh::updater {

seams::InstallerCommand debian_package_command(const std::filesystem::path& package, bool as_root);
seams::InstallerCommand app_image_command(const std::filesystem::path& image,
                                          const std::vector<std::string>& own_arguments);

enum class InstallMode { passive, basic_ui, quiet };

std::string escape_nsis_argument(std::string_view argument);
std::string escape_msi_argument(std::string_view argument);

// The NSIS installer's parameters, joined by single spaces.
std::string nsis_parameters(InstallMode mode, const std::vector<std::string>& own_arguments,
                            const std::vector<std::string>& extra_arguments);
// msiexec's parameters for `installer_path`, joined by single spaces.
std::string msi_parameters(const std::string& installer_path, InstallMode mode,
                           const std::vector<std::string>& own_arguments,
                           const std::vector<std::string>& extra_arguments);
// SYSTEMROOT's System32\msiexec.exe, or msiexec.exe alone without it.
std::string msiexec_program(const std::optional<std::string>& system_root);

}  // namespace qmh::updater
