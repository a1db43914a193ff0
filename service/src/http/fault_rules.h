#pragma once
// Faults the test controls inject into matching requests: a delay, an error
// status (with Retry-After when asked), or a dropped connection, before the
// request is handled or after, when its answer is late or lost on the way.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace qmh::service {

struct FaultRule {
  int id = 0;
  std::string path;    // exact, or a prefix when it ends in "*"
  std::string method;  // empty: any
  std::string target;  // identity-provider action of X-Amz-Target; empty: any
  // The workspace the request acts in; empty: any. Flows running side by side would otherwise meet
  // each other's faults.
  std::string workspace;
  int delay_ms = 0;
  int status = 0;      // 0: none
  std::optional<int> retry_after_seconds;
  bool drop = false;
  // The request is handled, then its connection ends before the answer leaves.
  bool drop_after_handling = false;
  // The request is handled at once and its answer leaves delay_ms later.
  bool delay_after_handling = false;
  std::optional<int> remaining;  // requests still to hit; none: until cleared

  // workspace_of: the request's workspace, asked only of a rule that names one.
  bool matches(const httplib::Request& request, const std::function<std::string()>& workspace_of) const;
  nlohmann::json to_json() const;
};

qmh::Result<FaultRule> fault_rule_from_json(const nlohmann::json& body);

class FaultRules {
 public:
  int add(FaultRule rule);
  void clear();
  // False when no rule has that id (used up, cleared, or never added).
  bool remove(int id);
  nlohmann::json list() const;
  // The first rule that matches, counted as used; workspace_of names the request's workspace (empty: none).
  std::optional<FaultRule> take(const httplib::Request& request,
                                const std::function<std::string(const httplib::Request&)>& workspace_of);

 private:
  mutable std::mutex mutex_;
  std::vector<FaultRule> rules_;
  int next_id_ = 1;
};

}  // namespace qmh::service
