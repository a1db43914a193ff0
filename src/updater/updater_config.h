#pragma once
// What the updater takes from the compiled configuration and the process:
// the "updater" plugin settings (`endpoints`, `pubkey`), the installed
// version and product name, the program's own arguments, this platform's
// words, and the limits every update request is held to.
#include <chrono>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/app_settings.h"
#include "core/result.h"
#include "core/semantic_version.h"
#include "http/http_client.h"
#include "updater/platform_key.h"

namespace qmh::updater {

// Without a caller's `timeout` a request is still limited: a stalled or
// endless update host must not keep a check or a download busy for good.
struct UpdaterLimits {
  std::chrono::milliseconds check_timeout{30'000};
  std::chrono::milliseconds download_timeout{30 * 60'000};
  // The longest silence of the server before an answer or between two
  // pieces of a body, whatever the time-out.
  std::chrono::milliseconds stall_timeout{30'000};
  std::size_t manifest_max_bytes = 1 << 20;
  std::size_t package_max_bytes = std::size_t{1} << 30;
};

struct UpdaterConfig {
  std::vector<std::string> endpoints;
  std::string pubkey;
  SemanticVersion installed_version;
  std::string product_name;
  // The arguments the process was started with, less the program path.
  std::vector<std::string> own_arguments;
  Platform platform;
  bool as_root = false;
  UpdaterLimits limits;
};

// Every endpoint must be an https address ("The configured updater endpoint
// must use a secure protocol like `https`."); a failure ends the start.
// `arguments` is the whole argument vector, program path first.
Result<UpdaterConfig> read_updater_config(const nlohmann::ordered_json& settings,
                                          const config::PackageDetails& package,
                                          const std::vector<std::string>& arguments);

// The packaging marker compiled into this build (QMH_PACKAGE_KIND).
std::optional<InstallerKind> packaged_installer_kind();

// The HTTP client settings of the update requests: at most 10 redirects,
// the body handed on in pieces of at most 64 KiB.
http::ClientOptions updater_client_options(http::ClientOptions base);

}  // namespace qmh::updater
