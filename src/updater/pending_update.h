#pragma once
// The records the page holds by number while it updates: the offered
// update a check found (`PendingUpdate`) and a verified package
// (`DownloadedPackage`), and what the page is shown of them.
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/semantic_version.h"
#include "http/exchange.h"
#include "operations/resource_table.h"
#include "updater/rfc3339.h"

namespace qmh::updater {

struct PendingUpdate {
  SemanticVersion current_version;
  SemanticVersion version;
  std::optional<DateTime> date;
  std::optional<std::string> body;
  nlohmann::ordered_json raw_json;
  std::string download_url;
  std::string signature;
  // The check's request headers and time-out, used again for the package.
  http::Headers headers;
  std::optional<std::chrono::milliseconds> timeout;
};

struct DownloadedPackage {
  std::string bytes;
};

struct PendingUpdateResource final : operations::Resource {
  explicit PendingUpdateResource(PendingUpdate update) : update(std::move(update)) {}
  const PendingUpdate update;
};

struct DownloadedPackageResource final : operations::Resource {
  explicit DownloadedPackageResource(DownloadedPackage package) : package(std::move(package)) {}
  const DownloadedPackage package;
};

// `UpdateMetadata`: rid, currentVersion, version, date, body, rawJson.
nlohmann::ordered_json update_metadata(std::uint32_t rid, const PendingUpdate& update);

}  // namespace qmh::updater
