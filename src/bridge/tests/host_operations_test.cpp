/*
 * Checks the order of the router's decisions with a gate and handlers that finish at once, so the
 * answer is already there when call() returns.
 */
#include "bridge/host_operations.h"

#include <gtest/gtest.h>

namespace qmh::bridge {
namespace {

TEST(HostOperationRouter, GateDecidesBeforeTheHandlerRuns) {
  HostOperationRouter router;
  // Shared by both handlers, so a final count of 1 shows that the refused fs|read_file did not
  // run.
  int runs = 0;
  router.add("path|join", [&runs](const nlohmann::json&, const Caller&, Reply reply) {
    ++runs;
    reply(nlohmann::ordered_json("joined"));
  });
  router.add("fs|read_file", [&runs](const nlohmann::json&, const Caller&, Reply reply) {
    ++runs;
    reply(nlohmann::ordered_json("read"));
  });
  // The gate sees the key without the prefix, and its text must arrive unchanged.
  router.set_gate([](std::string_view key, const Caller&) -> Status {
    if (key == "path|join") return done();
    return fail("Command " + std::string(key) + " not allowed by ACL");
  });

  struct Case {
    const char* key;
    bool ok;
    const char* text;
  };
  // tray|new has no handler, yet the gate's refusal is expected, because the gate is asked before
  // the lookup.
  const Case cases[] = {
      {"path|join", true, "joined"},
      {"fs|read_file", false, "Command fs|read_file not allowed by ACL"},
      {"tray|new", false, "Command tray|new not allowed by ACL"},
  };
  for (const auto& c : cases) {
    // Optional, so that no reply at all can be told from a failed one.
    std::optional<Result<nlohmann::ordered_json>> answer;
    router.call(c.key, nlohmann::json::object(), Caller{"main", "main", true, ""},
                [&answer](Result<nlohmann::ordered_json> r) { answer.emplace(std::move(r)); });
    ASSERT_TRUE(answer.has_value()) << c.key;
    EXPECT_EQ(answer->ok(), c.ok) << c.key;
    EXPECT_EQ(c.ok ? answer->value().get<std::string>() : answer->error(), c.text);
  }
  EXPECT_EQ(runs, 1);
}

TEST(HostOperationRouter, AdmittedKeyWithoutHandlerIsNotFound) {
  HostOperationRouter router;
  // Admits everything, so the failure can come only from the lookup, whose text puts the "plugin:"
  // prefix back.
  router.set_gate([](std::string_view, const Caller&) -> Status { return done(); });
  std::optional<Result<nlohmann::ordered_json>> answer;
  router.call("tray|new", {}, Caller{}, [&answer](Result<nlohmann::ordered_json> r) { answer.emplace(std::move(r)); });
  EXPECT_EQ(answer->error(), "Command plugin:tray|new not found");
}

}  // namespace
}  // namespace qmh::bridge
