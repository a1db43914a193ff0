/*
 * Builds the updater's configuration from the plugin settings, the package details, the argument
 * vector and the running process, and adjusts HTTP client options for update requests. Settings
 * are type-checked member by member, and the first bad one fails the read, so a returned
 * UpdaterConfig holds only parsed https endpoints. The limits keep their defaults, as no setting
 * is read for them.
 */
#include "updater/updater_config.h"

#include <unistd.h>

#include "bridge/argument_decoding.h"
#include "http/url.h"
#include "updater/package_marker.h"

namespace qmh::updater {
namespace {

std::string type_error(const nlohmann::ordered_json& value, std::string_view member, std::string_view expected) {
  return "invalid updater setting `" + std::string(member) + "`: invalid type: " +
         bridge::describe_unexpected(nlohmann::json(value)) + ", expected " + std::string(expected);
}

}  // namespace

Result<UpdaterConfig> read_updater_config(const nlohmann::ordered_json& settings,
                                          const config::PackageDetails& package,
                                          const std::vector<std::string>& arguments) {
  UpdaterConfig config;
  // The conditional yields a temporary copy, kept alive by the const reference. A missing member
  // gives an empty list, while an explicit null is no array and fails.
  const auto& endpoints = settings.contains("endpoints") ? settings.at("endpoints") : nlohmann::ordered_json::array();
  if (!endpoints.is_array()) return fail(type_error(endpoints, "endpoints", "a sequence"));
  for (const auto& endpoint : endpoints) {
    if (!endpoint.is_string()) return fail(type_error(endpoint, "endpoints", "a string"));
    auto url = http::parse_url(endpoint.get<std::string>());
    if (!url) return fail(url.error());
    if (url->scheme != "https") return fail("The configured updater endpoint must use a secure protocol like `https`.");
    config.endpoints.push_back(url->serialize());
  }
  const auto& pubkey = settings.contains("pubkey") ? settings.at("pubkey") : nlohmann::ordered_json("");
  if (!pubkey.is_string()) return fail(type_error(pubkey, "pubkey", "a string"));
  config.pubkey = pubkey.get<std::string>();
  config.installed_version = package.version;
  config.product_name = package.name;
  // The size test also covers an empty vector, where `begin() + 1` would be out of range.
  if (arguments.size() > 1) config.own_arguments.assign(arguments.begin() + 1, arguments.end());
  config.platform = this_platform(packaged_installer_kind());
  // The effective user decides, so a start through sudo counts as root.
  config.as_root = ::geteuid() == 0;
  return config;
}

std::optional<InstallerKind> packaged_installer_kind() { return installer_kind_from_marker(kPackageKindMarker); }

http::ClientOptions updater_client_options(http::ClientOptions base) {
  base.max_redirects = 10;
  // The page's progress advances in pieces of this size at most.
  base.body_buffer_limit = 64 * 1024;
  return base;
}

}  // namespace qmh::updater
