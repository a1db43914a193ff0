/*
 * Builds the updater settings and HTTP client options that tests share, with a fixed installed
 * version and product name; endpoints and public key come from the caller.
 */
#include "support/test_updater.h"

#include "support/scratch_folder.h"
#include "support/update_host_process.h"

namespace qmh::updater::testing {

UpdaterConfig test_config(std::vector<std::string> endpoints, std::string pubkey) {
  UpdaterConfig config;
  config.endpoints = std::move(endpoints);
  config.pubkey = std::move(pubkey);
  config.installed_version = parse_semantic_version("0.5.0-beta.5").value();
  config.product_name = "QMH";
  config.platform = this_platform(std::nullopt);
  config.as_root = true;
  config.limits.stall_timeout = std::chrono::seconds(10);
  return config;
}

http::ClientOptions trusting_client_options() {
  http::ClientOptions options;
  // Adds the update host's authority file to the trusted certificates, so its TLS connections can
  // be accepted.
  options.extra_trusted_pem = read_whole_file(update_host_authority_file());
  return updater_client_options(options);
}

}  // namespace qmh::updater::testing
