/*
 * Builds the JSON the page is shown for a pending update, keeping the keys in the order they are
 * added; an absent date or body becomes null, not a missing key.
 */
#include "updater/pending_update.h"

namespace qmh::updater {

nlohmann::ordered_json update_metadata(std::uint32_t rid, const PendingUpdate& update) {
  nlohmann::ordered_json metadata;
  metadata["rid"] = rid;
  metadata["currentVersion"] = update.current_version.to_string();
  metadata["version"] = update.version.to_string();
  metadata["date"] = update.date ? nlohmann::ordered_json(format_rfc3339(*update.date)) : nullptr;
  metadata["body"] = update.body ? nlohmann::ordered_json(*update.body) : nullptr;
  metadata["rawJson"] = update.raw_json;
  return metadata;
}

}  // namespace qmh::updater
