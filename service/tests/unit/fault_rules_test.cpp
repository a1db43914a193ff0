/*
 * Checks the rules that make the service fail chosen requests on purpose, with an error status, a
 * dropped connection or a delay. Rules are built from JSON by fault_rule_from_json, which refuses
 * contradictory ones. The first test holds single rules against hand-made requests through
 * matches(); the last two put rules into a FaultRules set and ask take() for the one that applies,
 * where the rule added first wins and a counted rule is used up.
 */
#include <gtest/gtest.h>

#include "http/fault_rules.h"

namespace qmh::service {
namespace {

httplib::Request request(const std::string& method, const std::string& path, const std::string& target = "") {
  httplib::Request r;
  r.method = method;
  r.path = path;
  // A rule's "target" names the bare action, such as InitiateAuth, while the header carries it
  // behind the service prefix. Without a target the header is left out entirely.
  if (!target.empty()) r.headers.emplace("X-Amz-Target", "AWSCognitoIdentityProviderService." + target);
  return r;
}

// Stands for a request that belongs to no workspace; take() wants a function to ask, not a value.
const auto kNoWorkspace = [](const httplib::Request&) { return std::string(); };

TEST(FaultRules, MatchByPathPrefixMethodAndAction) {
  struct Case {
    nlohmann::json rule;
    httplib::Request request;
    bool matches;
    std::string workspace = "";  // the request's, as the service reads it
  };
  const Case cases[] = {
      {{{"path", "/api/v1/locations"}, {"status", 503}}, request("GET", "/api/v1/locations"), true},
      {{{"path", "/api/v1/locations"}, {"status", 503}}, request("GET", "/api/v1/locations/x"), false},
      {{{"path", "/api/v1/*"}, {"status", 503}}, request("PATCH", "/api/v1/users/me"), true},
      {{{"path", "/api/v1/*"}, {"status", 503}}, request("GET", "/api/v2/users"), false},
      {{{"path", "/*"}, {"drop", true}}, request("GET", "/anything"), true},
      {{{"path", "/api/v1/users/me"}, {"method", "PATCH"}, {"status", 500}}, request("GET", "/api/v1/users/me"), false},
      {{{"path", "/"}, {"target", "InitiateAuth"}, {"drop", true}}, request("POST", "/", "InitiateAuth"), true},
      {{{"path", "/"}, {"target", "InitiateAuth"}, {"drop", true}}, request("POST", "/", "SignUp"), false},
      {{{"path", "/"}, {"target", "InitiateAuth"}, {"drop", true}}, request("POST", "/"), false},
      {{{"path", "/api/v1/waivers"}, {"workspace", "w1"}, {"status", 403}}, request("GET", "/api/v1/waivers"), true, "w1"},
      {{{"path", "/api/v1/waivers"}, {"workspace", "w1"}, {"status", 403}}, request("GET", "/api/v1/waivers"), false, "w2"},
      {{{"path", "/api/v1/waivers"}, {"workspace", "w1"}, {"status", 403}}, request("GET", "/api/v1/waivers"), false},
      {{{"path", "/api/v1/waivers"}, {"status", 403}}, request("GET", "/api/v1/waivers"), true, "w2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule.dump() + " " + c.request.method + " " + c.request.path);
    auto rule = fault_rule_from_json(c.rule);
    // Stops with the parser's own message if a rule of the table is refused, before rule is
    // dereferenced.
    ASSERT_TRUE(rule) << rule.error();
    EXPECT_EQ(rule->matches(c.request, [&] { return c.workspace; }), c.matches);
  }
}

TEST(FaultRules, ARuleDoesOneThing) {
  struct Case {
    nlohmann::json rule;
    bool valid;
  };
  // A delay may go with drop_after_handling, but drop and status may not. A rule needs some
  // effect: a path alone is refused, and so is a path whose drop_after_handling is false.
  const Case cases[] = {
      {{{"path", "/a"}, {"drop_after_handling", true}}, true},
      {{{"path", "/a"}, {"drop_after_handling", true}, {"delay_ms", 10}}, true},
      {{{"path", "/a"}, {"drop_after_handling", true}, {"drop", true}}, false},
      {{{"path", "/a"}, {"drop_after_handling", true}, {"status", 500}}, false},
      {{{"path", "/a"}, {"drop_after_handling", false}}, false},
      {{{"path", "/a"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule.dump());
    auto rule = fault_rule_from_json(c.rule);
    EXPECT_EQ(static_cast<bool>(rule), c.valid);
    // The accepted rows here all set drop_after_handling, so the flag must have survived the
    // parsing.
    if (rule) {
      EXPECT_TRUE(rule->drop_after_handling);
    }
  }
}

TEST(FaultRules, ADelayAfterHandlingNeedsADelayAndAHandledRequest) {
  struct Case {
    nlohmann::json rule;
    bool valid;
  };
  // The flag needs a delay_ms to apply. It goes together with drop_after_handling, but drop and
  // status are refused beside it.
  const Case cases[] = {
      {{{"path", "/a"}, {"delay_after_handling", true}, {"delay_ms", 11000}}, true},
      {{{"path", "/a"}, {"delay_after_handling", true}, {"delay_ms", 10}, {"drop_after_handling", true}}, true},
      {{{"path", "/a"}, {"delay_after_handling", true}}, false},
      {{{"path", "/a"}, {"delay_after_handling", true}, {"delay_ms", 10}, {"drop", true}}, false},
      {{{"path", "/a"}, {"delay_after_handling", true}, {"delay_ms", 10}, {"status", 503}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule.dump());
    auto rule = fault_rule_from_json(c.rule);
    ASSERT_EQ(static_cast<bool>(rule), c.valid);
    if (rule) {
      EXPECT_TRUE(rule->delay_after_handling);
      EXPECT_EQ(rule->to_json()["delay_after_handling"], true);
    }
  }
  // A plain delay leaves the key out of the JSON altogether and does not write it as false.
  EXPECT_FALSE(fault_rule_from_json({{"path", "/a"}, {"delay_ms", 10}})->to_json().contains("delay_after_handling"));
}

TEST(FaultRules, ARuleWithACountEndsAfterIt) {
  FaultRules rules;
  // Both rules match /a. The counted one was added first and so answers the first two requests,
  // and the second rule gets its turn on the third.
  rules.add(*fault_rule_from_json({{"path", "/a"}, {"status", 503}, {"times", 2}}));
  rules.add(*fault_rule_from_json({{"path", "/*"}, {"delay_ms", 5}}));
  EXPECT_EQ(rules.take(request("GET", "/a"), kNoWorkspace)->status, 503);
  EXPECT_EQ(rules.take(request("GET", "/a"), kNoWorkspace)->status, 503);
  // The counted rule is gone; the open-ended one now answers, and stays.
  EXPECT_EQ(rules.take(request("GET", "/a"), kNoWorkspace)->delay_ms, 5);
  EXPECT_EQ(rules.take(request("GET", "/a"), kNoWorkspace)->delay_ms, 5);
  // The list holds the open-ended rule alone, since a rule whose count has run out is removed and
  // not just skipped.
  EXPECT_EQ(rules.list().size(), 1u);
  rules.clear();
  EXPECT_FALSE(rules.take(request("GET", "/a"), kNoWorkspace));
}

TEST(FaultRules, RemovingOneRuleLeavesTheOthers) {
  FaultRules rules;
  // add() returns the id that remove() takes. Both rules match /a, so the status tells which one
  // answered.
  int first = rules.add(*fault_rule_from_json({{"path", "/a"}, {"status", 503}}));
  rules.add(*fault_rule_from_json({{"path", "/a"}, {"status", 500}}));
  EXPECT_TRUE(rules.remove(first));
  // A second removal of the same id reports false and must not touch the other rule.
  EXPECT_FALSE(rules.remove(first));
  EXPECT_EQ(rules.take(request("GET", "/a"), kNoWorkspace)->status, 500);
  EXPECT_EQ(rules.list().size(), 1u);
}

}  // namespace
}  // namespace qmh::service
