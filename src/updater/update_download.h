#pragma once
// Downloading the package of a `PendingUpdate` with progress messages to
// the page, then verifying its signature before it is kept anywhere.
#include <chrono>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/result.h"
#include "http/http_client.h"
#include "updater/pending_update.h"
#include "updater/updater_config.h"

namespace qmh::updater {

// `UpdateProgressMessage`: Started (with the declared size or null), one
// Progress per received piece, Finished.
struct UpdateProgressMessage {
  enum class Event { started, progress, finished };
  Event event = Event::started;
  std::optional<std::uint64_t> content_length;
  std::size_t chunk_length = 0;
};

nlohmann::json progress_json(const UpdateProgressMessage& message);

struct DownloadOptions {
  // Replace the headers and time-out kept from the check when given.
  std::optional<http::Headers> headers;
  std::optional<std::chrono::milliseconds> timeout;
};

using ProgressSink = std::function<void(const UpdateProgressMessage&)>;

// The verified package bytes.
Result<DownloadedPackage> download_update(const UpdaterConfig& config, const PendingUpdate& update,
                                          const DownloadOptions& options, http::HttpClient& client,
                                          const ProgressSink& progress);

// The standard reason phrase of an HTTP status code.
std::string_view reason_phrase(long status);

}  // namespace qmh::updater
