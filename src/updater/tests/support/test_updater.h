#pragma once
// The updater as the tests run it: installed 0.5.0-beta.5 of "QMH" on this
// platform without a packaging marker, and an HTTP client that trusts the
// update host's authority.
#include <string>
#include <vector>

#include "http/http_client.h"
#include "updater/updater_config.h"

namespace qmh::updater::testing {

UpdaterConfig test_config(std::vector<std::string> endpoints, std::string pubkey);
http::ClientOptions trusting_client_options();

}  // namespace qmh::updater::testing
