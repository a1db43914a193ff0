#pragma once
// The update manifest (`UpdateManifest`) the update host serves, read member
// by member, and the choice of the package entry for this platform.
#include <map>
#include <optional>
#include <string>

#include "core/result.h"
#include "core/semantic_version.h"
#include "updater/manifest_json.h"
#include "updater/platform_key.h"
#include "updater/rfc3339.h"

namespace qmh::updater {

struct PlatformEntry {
  std::string url;
  std::string signature;
};

struct UpdateManifest {
  SemanticVersion version;
  std::optional<std::string> notes;
  std::optional<DateTime> pub_date;
  // Static form: the entries of every platform. Absent in the dynamic form,
  // where `package` holds the top-level `url` and `signature`.
  std::optional<std::map<std::string, PlatformEntry>> platforms;
  std::optional<PlatformEntry> package;
};

Result<UpdateManifest> read_update_manifest(const ManifestJson& document);

// The caller's `target` alone when given, else this platform's candidate
// keys in order; the dynamic form serves every platform.
Result<PlatformEntry> choose_platform_entry(const UpdateManifest& manifest, const Platform& platform,
                                            const std::optional<std::string>& target);

}  // namespace qmh::updater
