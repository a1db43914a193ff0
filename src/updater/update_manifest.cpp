/*
 * Turns a parsed update manifest into a checked UpdateManifest and picks from it the one package
 * entry to download. Reading walks the member names of the document, skips unknown ones and stops
 * at the first error. The result has one of two forms, entries by platform key or a single
 * package, and the choice depends on exactly one of them being filled. Missing members are
 * reported after the walk, since null and absent count alike.
 */
#include "updater/update_manifest.h"

#include <set>

#include "bridge/argument_decoding.h"
#include "http/url.h"
#include "updater/version_order.h"

namespace qmh::updater {
namespace {

using Json = nlohmann::ordered_json;

std::string type_error(const Json& value, std::string_view expected) {
  return "invalid type: " + bridge::describe_unexpected(nlohmann::json(value)) + ", expected " + std::string(expected);
}

std::string backticked(std::string_view text) { return "`" + std::string(text) + "`"; }

Result<std::optional<std::string>> optional_text(const Json& value) {
  if (value.is_null()) return std::optional<std::string>();
  if (!value.is_string()) return fail(type_error(value, "a string"));
  return std::optional<std::string>(value.get<std::string>());
}

// An error and a null both leave at the first check, unparsed. The address is parsed only to test
// it; the text is returned as the manifest wrote it.
Result<std::optional<std::string>> optional_url(const Json& value) {
  auto text = optional_text(value);
  if (!text || !*text) return text;
  if (auto url = http::parse_url(**text); !url) return fail(url.error());
  return text;
}

// A member may be given once; `name` is the same member as `version`.
class SeenMembers {
 public:
  Status first_time(const std::string& member) {
    if (!seen_.insert(member).second) return fail("duplicate field " + backticked(member));
    return done();
  }

 private:
  std::set<std::string> seen_;
};

Result<PlatformEntry> read_platform_entry(const ManifestJson& document, const std::string& pointer, const Json& value) {
  if (!value.is_object()) return fail(type_error(value, "a platform entry"));
  SeenMembers seen;
  std::optional<std::string> url, signature;
  // Names are taken from the document because a JSON object value keeps a repeated key once; the
  // duplicate check works only on a list that still shows each repeat.
  for (const auto& name : document.names_at(pointer)) {
    if (name != "url" && name != "signature") continue;
    if (auto first = seen.first_time(name); !first) return fail(first.error());
    auto read = name == "url" ? optional_url(value.at(name)) : optional_text(value.at(name));
    if (!read) return fail(read.error());
    (name == "url" ? url : signature) = std::move(*read);
  }
  // A member given as null was read but left unset, so it fails here like an absent one.
  if (!url) return fail("missing field `url`");
  if (!signature) return fail("missing field `signature`");
  return PlatformEntry{std::move(*url), std::move(*signature)};
}

Result<std::optional<std::map<std::string, PlatformEntry>>> read_platforms(const ManifestJson& document,
                                                                           const Json& value) {
  using Platforms = std::optional<std::map<std::string, PlatformEntry>>;
  if (value.is_null()) return Platforms();
  if (!value.is_object()) return fail(type_error(value, "a map of platform entries"));
  std::map<std::string, PlatformEntry> platforms;
  // One bad entry refuses the whole manifest, even when it belongs to another platform.
  for (const auto& [key, entry_value] : value.items()) {
    auto entry = read_platform_entry(document, member_pointer("/platforms", key), entry_value);
    if (!entry) return fail(entry.error());
    platforms.insert_or_assign(key, std::move(*entry));
  }
  return Platforms(std::move(platforms));
}

// Keys a and b become ["a", "b"]; an empty list gives [].
std::string quoted_list(const std::vector<std::string>& keys) {
  std::string out = "[";
  for (std::size_t i = 0; i < keys.size(); ++i) out += (i ? ", \"" : "\"") + keys[i] + "\"";
  return out + "]";
}

}  // namespace

Result<UpdateManifest> read_update_manifest(const ManifestJson& document) {
  const Json& root = document.value;
  if (!root.is_object()) return fail(type_error(root, "an update manifest object"));
  UpdateManifest manifest;
  SeenMembers seen;
  std::optional<SemanticVersion> version;
  std::optional<std::string> pub_date, url, signature;
  for (const auto& name : document.names_at("")) {
    const Json& value = root.at(name);
    // `name` is folded into `version` before the duplicate check, so a manifest with both fails
    // with "duplicate field `version`".
    const std::string member = name == "name" ? "version" : name;
    if (member != "version" && member != "notes" && member != "pub_date" && member != "platforms" &&
        member != "url" && member != "signature") {
      continue;
    }
    if (auto first = seen.first_time(member); !first) return fail(first.error());
    if (member == "version") {
      // A null still counts as seen, but leaves the version unset for the check after the loop.
      if (value.is_null()) continue;
      if (!value.is_string()) return fail(type_error(value, "a string"));
      auto parsed = read_offered_version(value.get<std::string>());
      if (!parsed) return fail(parsed.error());
      version = std::move(*parsed);
    } else if (member == "platforms") {
      auto platforms = read_platforms(document, value);
      if (!platforms) return fail(platforms.error());
      manifest.platforms = std::move(*platforms);
    } else {
      auto text = member == "url" ? optional_url(value) : optional_text(value);
      if (!text) return fail(text.error());
      if (member == "notes") manifest.notes = std::move(*text);
      if (member == "pub_date") pub_date = std::move(*text);
      if (member == "url") url = std::move(*text);
      if (member == "signature") signature = std::move(*text);
    }
  }
  if (!version) return fail("missing field `version`");
  manifest.version = std::move(*version);
  // Parsed after the loop, so a missing version is reported before a bad date.
  if (pub_date) {
    auto moment = parse_rfc3339(*pub_date);
    if (!moment) return fail("invalid value for `pub_date`: " + moment.error());
    manifest.pub_date = std::move(*moment);
  }
  // Platform entries win even when the map is empty; a top-level `url` and `signature` were
  // checked above but are dropped.
  if (manifest.platforms) return manifest;
  if (!url) return fail("the `url` field was not set on the updater response");
  if (!signature) return fail("the `signature` field was not set on the updater response");
  manifest.package = PlatformEntry{std::move(*url), std::move(*signature)};
  return manifest;
}

Result<PlatformEntry> choose_platform_entry(const UpdateManifest& manifest, const Platform& platform,
                                            const std::optional<std::string>& target) {
  // The reader fills `package` whenever `platforms` is absent, so the dereference holds for
  // manifests it returned; one built by hand must keep that rule. `target` has no effect here.
  if (!manifest.platforms) return *manifest.package;
  const auto& platforms = *manifest.platforms;
  if (target) {
    auto found = platforms.find(*target);
    if (found == platforms.end()) {
      return fail("the platform `" + *target + "` was not found in the response `platforms` object");
    }
    return found->second;
  }
  const auto keys = candidate_platform_keys(platform);
  // The order of the candidate keys decides, not the order in the map: the first key with an entry
  // wins.
  for (const auto& key : keys) {
    if (auto found = platforms.find(key); found != platforms.end()) return found->second;
  }
  return fail("None of the fallback platforms `" + quoted_list(keys) + "` were found in the response `platforms` object");
}

}  // namespace qmh::updater
