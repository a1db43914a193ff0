/*
 * Turns JSON into fault rules, keeps them in the order they were added and picks the one to apply
 * to a request. fault_rule_from_json checks the fields and their combinations, and FaultRules::add
 * then gives the rule its id. take() returns a copy, so the caller can sleep or drop the
 * connection after the lock is released. One mutex guards the list and is held while matching and
 * counting.
 */
#include "http/fault_rules.h"

namespace qmh::service {
namespace {

// Rules carry the bare action: target "SignUp" matches the header
// "AWSCognitoIdentityProviderService.SignUp".
constexpr std::string_view kTargetPrefix = "AWSCognitoIdentityProviderService.";

// Absent and null both give nothing. A value that is no integer gives -1, which the range checks
// in fault_rule_from_json refuse, so "times": "3" fails instead of meaning no limit.
std::optional<int> int_member(const nlohmann::json& body, const char* key) {
  auto it = body.find(key);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_number_integer()) return -1;
  return it->get<int>();
}

}  // namespace

bool FaultRule::matches(const httplib::Request& request, const std::function<std::string()>& workspace_of) const {
  if (!method.empty() && method != request.method) return false;
  if (!target.empty() && request.get_header_value("X-Amz-Target") != std::string(kTargetPrefix) + target)
    return false;
  bool path_matches = !path.empty() && path.back() == '*'
                          ? request.path.compare(0, path.size() - 1, path, 0, path.size() - 1) == 0
                          : request.path == path;
  // Asked last, since finding the workspace may cost a lookup that the cheaper checks can spare.
  return path_matches && (workspace.empty() || workspace_of() == workspace);
}

nlohmann::json FaultRule::to_json() const {
  nlohmann::json out = {{"id", id}, {"path", path}, {"delay_ms", delay_ms}, {"drop", drop}};
  if (drop_after_handling) out["drop_after_handling"] = true;
  if (delay_after_handling) out["delay_after_handling"] = true;
  if (!method.empty()) out["method"] = method;
  if (!target.empty()) out["target"] = target;
  if (!workspace.empty()) out["workspace"] = workspace;
  if (status) out["status"] = status;
  if (retry_after_seconds) out["retry_after"] = *retry_after_seconds;
  if (remaining) out["times"] = *remaining;
  return out;
}

qmh::Result<FaultRule> fault_rule_from_json(const nlohmann::json& body) {
  FaultRule rule;
  // A value that is not a string reads as empty, which for method, target and workspace means any.
  auto text = [&](const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  rule.path = text("path");
  if (rule.path.empty() || rule.path.front() != '/') return qmh::fail("path must start with /");
  rule.method = text("method");
  rule.target = text("target");
  rule.workspace = text("workspace");
  auto delay = int_member(body, "delay_ms");
  auto status = int_member(body, "status");
  auto retry_after = int_member(body, "retry_after");
  auto times = int_member(body, "times");
  if (delay && (*delay < 0 || *delay > 120000)) return qmh::fail("delay_ms must be 0 to 120000");
  if (status && (*status < 400 || *status > 599)) return qmh::fail("status must be 400 to 599");
  if (retry_after && *retry_after < 0) return qmh::fail("retry_after must not be negative");
  if (times && *times < 1) return qmh::fail("times must be at least 1");
  rule.delay_ms = delay.value_or(0);
  rule.status = status.value_or(0);
  // Stays optional, as 0 is accepted and differs from sending no Retry-After.
  rule.retry_after_seconds = retry_after;
  rule.remaining = times;
  auto drop = body.find("drop");
  rule.drop = drop != body.end() && drop->is_boolean() && drop->get<bool>();
  auto flag = [&](const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->is_boolean() && it->get<bool>();
  };
  rule.drop_after_handling = flag("drop_after_handling");
  rule.delay_after_handling = flag("delay_after_handling");
  if (rule.drop && rule.drop_after_handling) return qmh::fail("a rule drops before or after handling, not both");
  if ((rule.drop || rule.drop_after_handling) && rule.status) return qmh::fail("a rule either drops or answers a status");
  // drop_after_handling may go with it: the connection then ends after the delay.
  if (rule.delay_after_handling && (!rule.delay_ms || rule.drop || rule.status))
    return qmh::fail("a delay after handling needs delay_ms and a request that is handled");
  if (!rule.drop && !rule.drop_after_handling && !rule.status && !rule.delay_ms)
    return qmh::fail("a rule needs delay_ms, status, drop or drop_after_handling");
  return rule;
}

int FaultRules::add(FaultRule rule) {
  std::lock_guard lock(mutex_);
  // Ids go on counting after clear(), so an old id does not come to name a newer rule.
  rule.id = next_id_++;
  rules_.push_back(rule);
  return rule.id;
}

void FaultRules::clear() {
  std::lock_guard lock(mutex_);
  rules_.clear();
}

bool FaultRules::remove(int id) {
  std::lock_guard lock(mutex_);
  return std::erase_if(rules_, [id](const FaultRule& rule) { return rule.id == id; }) > 0;
}

nlohmann::json FaultRules::list() const {
  std::lock_guard lock(mutex_);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& rule : rules_) out.push_back(rule.to_json());
  return out;
}

std::optional<FaultRule> FaultRules::take(const httplib::Request& request,
                                          const std::function<std::string(const httplib::Request&)>& workspace_of) {
  // Remembers the workspace for the whole scan, so several rules naming one cost a single lookup.
  std::optional<std::string> workspace;
  auto once = [&]() -> std::string {
    if (!workspace) workspace = workspace_of(request);
    return *workspace;
  };
  std::lock_guard lock(mutex_);
  for (auto it = rules_.begin(); it != rules_.end(); ++it) {
    if (!it->matches(request, once)) continue;
    // Copied first, because erase() invalidates the iterator. With times 2 the first hit leaves 1,
    // and the second reaches 0 and removes the rule; counting under the lock keeps two threads
    // from sharing the last hit.
    FaultRule hit = *it;
    if (it->remaining && --*it->remaining == 0) rules_.erase(it);
    return hit;
  }
  return std::nullopt;
}

}  // namespace qmh::service
