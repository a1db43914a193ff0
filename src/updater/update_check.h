#pragma once
// One update check: each configured address in turn, the manifest read and
// its package entry chosen, and the decision whether the offered version
// is an update.
#include <chrono>
#include <optional>
#include <string>

#include "core/result.h"
#include "http/http_client.h"
#include "updater/pending_update.h"
#include "updater/updater_config.h"

namespace qmh::updater {

struct CheckOptions {
  http::Headers headers;
  std::optional<std::chrono::milliseconds> timeout;
  // A platform key that replaces this platform's candidate keys.
  std::optional<std::string> target;
  bool allow_downgrades = false;
};

// nullopt when no update is offered.
Result<std::optional<PendingUpdate>> check_for_update(const UpdaterConfig& config, const CheckOptions& options,
                                                      http::HttpClient& client);

}  // namespace qmh::updater
