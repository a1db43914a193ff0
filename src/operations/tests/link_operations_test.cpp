/*
 * Checks the two address filters for opening links, first as plain functions and then through the
 * router with a fake opener. The shell filter follows a pattern and the opener filter a list of
 * schemes, so the same address can pass one and fail the other.
 */
#include "operations/link_operations.h"

#include <gtest/gtest.h>

namespace qmh::operations {
namespace {

TEST(LinkOperations, ShellAddressCheck) {
  struct Case {
    const char* address;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com", true},  {"http://a.b/c?d", true},     {"mailto:someone@x.org", true},
      {"tel:5551234", true},          {"tel:+15551234", false},     {"https://", false},
      {"https://x", false},           {"https:///x", false},        {"ftp://host/file", false},
      {"file:///etc/passwd", false},  {"javascript:alert(1)", false}, {" https://example.com", false},
      {"HTTPS://example.com", false}, {"mailto:", false},
  };
  for (const auto& c : cases) {
    auto result = check_shell_open_address(c.address);
    EXPECT_EQ(result.ok(), c.allowed) << c.address;
    if (!result) EXPECT_NE(result.error().find(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)"), std::string::npos);
  }
}

TEST(LinkOperations, OpenerUrlScope) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/a/b", true}, {"http://x", true}, {"mailto:a@b", true}, {"tel:+1555", true},
      {"file:///tmp/x", false},          {"ftp://x", false}, {"blob:qmh://app/1", false}, {"", false},
  };
  for (const auto& c : cases) {
    auto result = check_opener_url(c.url);
    EXPECT_EQ(result.ok(), c.allowed) << c.url;
    if (!result) EXPECT_EQ(result.error(), std::string("Not allowed to open url ") + c.url);
  }
}

TEST(LinkOperations, OnlyCheckedAddressesReachTheOpener) {
  bridge::HostOperationRouter router;
  seams::FakeOpener opener;
  register_link_operations(router, opener);
  auto call = [&router](const char* key, nlohmann::json args) {
    std::optional<Result<nlohmann::ordered_json>> answer;
    router.call(key, args, bridge::Caller{"main", "main", true, ""},
                [&answer](Result<nlohmann::ordered_json> r) { answer.emplace(std::move(r)); });
    // The answer is read as soon as router.call returns, so these operations must reply before
    // returning.
    return answer->ok();
  };
  EXPECT_TRUE(call("shell|open", {{"path", "https://example.com"}}));
  EXPECT_FALSE(call("shell|open", {{"path", "tel:+1555"}}));
  EXPECT_TRUE(call("opener|open_url", {{"url", "tel:+1555"}}));
  EXPECT_FALSE(call("opener|open_url", {{"url", "file:///etc/passwd"}}));
  EXPECT_FALSE(call("opener|open_url", {{"href", "https://x"}}));
  // Two recorded calls for five requests: a refused address never gets as far as the opener.
  auto calls = opener.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].target, "https://example.com");
  EXPECT_EQ(calls[1].target, "tel:+1555");
}

}  // namespace
}  // namespace qmh::operations
