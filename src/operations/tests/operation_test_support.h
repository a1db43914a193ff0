#pragma once
// Calls a host operation through the router and waits for its answer,
// as a plain JSON value (member order aside).
#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

#include "../../http/tests/tls_test_server.h"
#include "bridge/host_operations.h"
#include "http/http_client.h"

namespace qmh::operations::testing {

// A client that trusts the test servers' authority.
inline http::ClientOptions trusting_test_authority() {
  std::ifstream file(qmh::testing::TlsTestServer::authority_pem_path());
  std::stringstream pem;
  pem << file.rdbuf();
  http::ClientOptions options;
  options.extra_trusted_pem = pem.str();
  return options;
}

inline bridge::Caller main_page() { return {"main", "main", true, "qmh://app.localhost/"}; }

inline Result<nlohmann::json> call(const bridge::HostOperationRouter& router, std::string_view key,
                                   const nlohmann::json& args, const bridge::Caller& caller = main_page()) {
  auto answer = std::make_shared<std::promise<Result<nlohmann::json>>>();
  auto future = answer->get_future();
  router.call(key, args, caller, [answer](Result<nlohmann::ordered_json> result) {
    if (!result) return answer->set_value(fail(result.error()));
    answer->set_value(nlohmann::json(result.value()));
  });
  if (future.wait_for(std::chrono::seconds(20)) != std::future_status::ready) return fail("no answer");
  return future.get();
}

}  // namespace qmh::operations::testing
