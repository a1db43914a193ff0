#pragma once
// Faults the test controls inject into matching requests: a delay, an error
// status (with Retry-After when asked), or a dropped connection, before the
// request is handled or after, when its answer is lost on the way.
#include <httplib.h>

#include <nlohmann/json.hpp>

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
  int delay_ms = 0;
  int status = 0;      // 0: none
  std::optional<int> retry_after_seconds;
  bool drop = false;
  // The request is handled, then its connection ends before the answer leaves.
  bool drop_after_handling = false;
  std::optional<int> remaining;  // requests still to hit; none: until cleared

  bool matches(const httplib::Request& request) const;
  nlohmann::json to_json() const;
};

qmh::Result<FaultRule> fault_rule_from_json(const nlohmann::json& body);

class FaultRules {
 public:
  int add(FaultRule rule);
  void clear();
  nlohmann::json list() const;
  // The first rule that matches, counted as used.
  std::optional<FaultRule> take(const httplib::Request& request);

 private:
  mutable std::mutex mutex_;
  std::vector<FaultRule> rules_;
  int next_id_ = 1;
};

}  // namespace qmh::service
