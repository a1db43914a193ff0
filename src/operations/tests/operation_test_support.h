#pragma once
// Calls a host operation through the router and waits for its answer,
// as a plain JSON value (member order aside).
#include <chrono>
#include <future>

#include "bridge/host_operations.h"

namespace qmh::operations::testing {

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
