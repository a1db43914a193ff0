/*
 * Checks the built table, the gate over it and the wildcard matching that both rely on. The tests
 * share one table, and the parameterised suite draws its keys from that same table, so a newly
 * granted key is tried against the refused callers without further edits. Exact counts elsewhere
 * make a change to the grants or scopes show up as a failure.
 */
#include "capability/capability_table.h"

#include <gtest/gtest.h>

#include "capability/gate.h"

namespace qmh::capability {
namespace {

// Built on first call, so granted_keys can use it however early the suite's parameters are
// collected.
const CapabilityTable& table() {
  static const CapabilityTable built = build_capability_table();
  return built;
}

bridge::Caller main_local() { return {"main", "main", true, "qmh://app.localhost/"}; }

TEST(CapabilityTable, EveryGrantIsLocalToWindowMainWithItsScopeRef) {
  // The complete set of keys with a scope number. For a key not found here the loop below expects
  // nullopt, so a number added to another row fails the test.
  const std::map<std::string, std::uint64_t> scoped = {
      {"opener|open_path", 1},     {"http|fetch", 2},         {"http|fetch_cancel", 3},
      {"http|fetch_send", 4},      {"http|fetch_read_body", 5}, {"http|fetch_cancel_body", 6}};
  // The 108 of the grant list, write_text_file beside write_file, the host's catalogue lookups and its
  // session token store.
  EXPECT_EQ(table().grants.size(), 113u);
  for (const auto& [key, grants] : table().grants) {
    // Stops the test here, because front() on an empty vector would be undefined.
    ASSERT_EQ(grants.size(), 1u) << key;
    const auto& grant = grants.front();
    EXPECT_TRUE(grant.local_pages_only) << key;
    ASSERT_EQ(grant.window_patterns.size(), 1u) << key;
    EXPECT_EQ(grant.window_patterns.front().pattern(), "main") << key;
    EXPECT_TRUE(grant.webview_patterns.empty()) << key;
    auto expected = scoped.find(key);
    EXPECT_EQ(grant.scope_ref, expected == scoped.end() ? std::nullopt : std::optional(expected->second)) << key;
  }
  EXPECT_TRUE(table().denials.empty());
  EXPECT_FALSE(table().gate_native_commands);
}

TEST(CapabilityTable, ScopesOneToSixAndTheTwoGroupScopes) {
  ASSERT_EQ(table().operation_scopes.size(), 6u);
  const std::vector<ScopeValue> temp_only{{{"path", "$TEMP/**"}}};
  EXPECT_EQ(table().operation_scopes.at(1).allow_entries, temp_only);
  for (std::uint64_t id = 2; id <= 6; ++id) {
    const auto& scope = table().operation_scopes.at(id);
    // Changing the HTTP allow list in length means changing this number too.
    ASSERT_EQ(scope.allow_entries.size(), 12u) << id;
    EXPECT_EQ(scope.allow_entries, table().operation_scopes.at(2).allow_entries) << id;
  }
  for (const auto& [id, scope] : table().operation_scopes) EXPECT_TRUE(scope.deny_entries.empty()) << id;
  ASSERT_EQ(table().group_scopes.size(), 2u);
  EXPECT_EQ(table().group_scopes.at("fs").allow_entries, temp_only);
  EXPECT_EQ(table().group_scopes.at("opener").allow_entries,
            (std::vector<ScopeValue>{{{"url", "mailto:*"}}, {{"url", "tel:*"}}, {{"url", "http://*"}},
                                     {{"url", "https://*"}}}));
}

TEST(CapabilityTable, ScopesForPutTheOperationScopeBeforeTheGroupScope) {
  const auto open_path = scopes_for(table(), "opener|open_path");
  // One path entry of operation scope 1 plus the four url entries of the group.
  ASSERT_EQ(open_path.allow_entries.size(), 5u);
  EXPECT_EQ(open_path.allow_entries.front(), (ScopeValue{{"path", "$TEMP/**"}}));
  EXPECT_EQ(open_path.allow_entries.back(), (ScopeValue{{"url", "https://*"}}));
  // Neither key has a scope number, so both end up with the "fs" group scope alone.
  EXPECT_EQ(scopes_for(table(), "fs|write_text_file").allow_entries, scopes_for(table(), "fs|write_file").allow_entries);
  EXPECT_TRUE(scopes_for(table(), "app|version").allow_entries.empty());
}

class GrantedKey : public ::testing::TestWithParam<std::string> {};

TEST_P(GrantedKey, OnlyTheMainWindowsLocalPagePasses) {
  const auto gate = make_gate(table());
  const std::string& key = GetParam();
  EXPECT_TRUE(gate(key, main_local()).ok()) << key;
  // The first caller has the right labels but is not local; the others are local with wrong
  // labels. They show that case counts, that "main" is no prefix match and that an empty label
  // gains nothing.
  const bridge::Caller refused[] = {
      {"main", "main", false, "https://evil.example/"},
      {"other", "other", true, "qmh://app.localhost/"},
      {"Main", "Main", true, "qmh://app.localhost/"},
      {"main2", "main2", true, "qmh://app.localhost/"},
      {"", "", true, "qmh://app.localhost/"},
  };
  for (const auto& caller : refused) {
    auto answer = gate(key, caller);
    ASSERT_FALSE(answer.ok()) << key << " from " << caller.window_label;
    EXPECT_EQ(answer.error(), "Command " + key + " not allowed by ACL");
  }
}

std::vector<std::string> granted_keys() {
  std::vector<std::string> keys;
  for (const auto& [key, grants] : table().grants) keys.push_back(key);
  return keys;
}

INSTANTIATE_TEST_SUITE_P(All, GrantedKey, ::testing::ValuesIn(granted_keys()));

TEST(Gate, UngrantedKeysAreRefusedWithTheExactText) {
  // Keys are compared whole and by exact bytes: a trailing space, capitals, a "plugin:" prefix, a
  // bare group or an extra part each make a different, ungranted key.
  const auto gate = make_gate(table());
  for (const char* key : {"fs|read_file", "fs|read_text_file", "fs|remove", "fs|rename", "fs|read_dir",
                          "dialog|open", "dialog|message", "dialog|confirm", "process|exit", "shell|execute",
                          "shell|spawn", "window|set_title", "window|close", "webview|set_webview_size",
                          "http|fetch ", "HTTP|FETCH", "plugin:http|fetch", "http", "", "app|version|x"}) {
    auto answer = gate(key, main_local());
    ASSERT_FALSE(answer.ok()) << key;
    EXPECT_EQ(answer.error(), std::string("Command ") + key + " not allowed by ACL");
  }
}

TEST(Wildcard, StarIsAnyRunOfCharacters) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  };
  // In "a*b*c" against "axxbyyc" the stars take "xx" and "yy"; "axxbyy" has nothing left for the
  // final "c". A star may also take nothing, as "*.x" on ".x" shows.
  const Case cases[] = {
      {"main", "main", true},       {"main", "mainx", false},          {"main", "", false},
      {"*", "", true},              {"https://*", "https://a/b/c", true}, {"https://*", "http://a", false},
      {"tel:*", "tel:+1555", true}, {"a*b*c", "axxbyyc", true},         {"a*b*c", "axxbyy", false},
      {"*.x", ".x", true},          {"*.x", "a.b.x", true},             {"*.x", "x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Wildcard(c.pattern).matches(c.text), c.matches) << c.pattern << " " << c.text;
}

}  // namespace
}  // namespace qmh::capability
