#pragma once
// Which entry of a manifest's `platforms` map serves this program: keys are
// "<os>-<arch>" with an optional "-<installer>", compared byte for byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmh::updater {

// The package kinds a packaging step can mark the executable with.
enum class InstallerKind { app_image, deb, rpm, msi, nsis };

std::string_view installer_word(InstallerKind kind);
// The packaging marker's kind; any other marker names none.
std::optional<InstallerKind> installer_kind_from_marker(std::string_view marker);

struct Platform {
  std::string os_word;
  std::string arch_word;
  std::optional<InstallerKind> installer;
};

// The words of the system this host was compiled for.
Platform this_platform(std::optional<InstallerKind> installer);

// "<os>-<arch>-<installer>" (only with an installer kind), then "<os>-<arch>".
std::vector<std::string> candidate_platform_keys(const Platform& platform);

}  // namespace qmh::updater
