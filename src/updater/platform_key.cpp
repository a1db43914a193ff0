/*
 * Turns the packaging marker and the compiled-for architecture into manifest keys.
 * installer_kind_from_marker gives the optional kind, this_platform joins it to the system words,
 * and candidate_platform_keys lists the keys, the most specific first: a "deb" marker on x86_64
 * gives "linux-x86_64-deb", then "linux-x86_64".
 */
#include "updater/platform_key.h"

namespace qmh::updater {

std::string_view installer_word(InstallerKind kind) {
  switch (kind) {
    case InstallerKind::app_image: return "appimage";
    case InstallerKind::deb: return "deb";
    case InstallerKind::rpm: return "rpm";
    case InstallerKind::msi: return "msi";
    case InstallerKind::nsis: return "nsis";
  }
  return "unknown";
}

std::optional<InstallerKind> installer_kind_from_marker(std::string_view marker) {
  // Comparing through installer_word keeps one spelling for both directions; a kind left out of
  // this list can't be read from a marker.
  for (auto kind : {InstallerKind::app_image, InstallerKind::deb, InstallerKind::rpm, InstallerKind::msi,
                    InstallerKind::nsis}) {
    if (marker == installer_word(kind)) return kind;
  }
  return std::nullopt;
}

Platform this_platform(std::optional<InstallerKind> installer) {
#if defined(__x86_64__)
  const char* arch = "x86_64";
#elif defined(__aarch64__)
  const char* arch = "aarch64";
#elif defined(__i386__)
  const char* arch = "x86";
#elif defined(__arm__)
  const char* arch = "arm";
#else
#error "no update platform word for this architecture"
#endif
  return Platform{"linux", arch, installer};
}

std::vector<std::string> candidate_platform_keys(const Platform& platform) {
  const std::string base = platform.os_word + "-" + platform.arch_word;
  if (!platform.installer) return {base};
  return {base + "-" + std::string(installer_word(*platform.installer)), base};
}

}  // namespace qmh::updater
