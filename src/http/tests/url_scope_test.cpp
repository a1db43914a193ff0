#include "http/url_scope.h"

#include <gtest/gtest.h>

#include "capability/capability_table.h"
#include "capability/http_allow_list.h"

namespace qmh::http {
namespace {

struct Case {
  const char* pattern;
  const char* address;
  bool admitted;
};

class UrlPatternMatch : public ::testing::TestWithParam<Case> {};

TEST_P(UrlPatternMatch, FollowsTheHostPortAndPathRules) {
  const auto& c = GetParam();
  auto pattern = UrlPattern::compile(c.pattern);
  ASSERT_TRUE(pattern.ok()) << pattern.error();
  auto url = parse_url(c.address);
  ASSERT_TRUE(url.ok()) << url.error();
  EXPECT_EQ(pattern->matches(*url), c.admitted) << c.pattern << " / " << c.address;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, UrlPatternMatch,
    ::testing::Values(
        Case{"https://api.example.com/*", "https://api.example.com/v1/items?q=1#x", true},
        Case{"https://api.example.com/*", "https://API.Example.COM/", true},
        Case{"https://api.example.com/*", "https://api.example.com:443/a", true},
        Case{"https://api.example.com/*", "https://user:secret@api.example.com/a", true},
        Case{"https://api.example.com/*", "https://api.example.com:8443/a", false},
        Case{"https://api.example.com/*", "http://api.example.com/a", false},
        Case{"https://api.example.com/*", "https://api.example.com.evil.net/a", false},
        Case{"https://api.example.com/*", "https://evilapi.example.com/a", false},
        Case{"https://api.example.com/*", "https://api.example.com@evil.net/a", false},
        Case{"https://api.example.com/*", "https://evil.net/api.example.com/", false},
        Case{"https://*.auth.example.com/*", "https://shop.auth.example.com/login", true},
        Case{"https://*.auth.example.com/*", "https://a.b.c.auth.example.com/login", true},
        Case{"https://*.auth.example.com/*", "https://auth.example.com/login", false},
        Case{"https://*.auth.example.com/*", "https://xauth.example.com/login", false},
        Case{"https://*.auth.example.com/*", "https://a.auth.example.com.evil.net/", false},
        Case{"http://localhost:8000/*", "http://localhost:8000/x", true},
        Case{"http://localhost:8000/*", "http://localhost/x", false},
        Case{"http://localhost:8000/*", "https://localhost:8000/x", false},
        Case{"http://localhost:8000/*", "http://localhost:80/x", false},
        Case{"https://api.qmh.localhost:8781/*", "https://api.qmh.localhost:8781/api/v1/x", true},
        Case{"https://api.qmh.localhost:8781/*", "https://api.qmh.localhost/api/v1/x", false},
        Case{"https://host:443/*", "https://host/x", true},
        Case{"https://host/api/*", "https://host/api/x", true},
        Case{"https://host/api/*", "https://host/other", false}));

TEST(UrlPatternCompile, RefusesMalformedPatterns) {
  for (const char* pattern : {"", "https://", "https://host", "://host/*", "https://host:/x", "https://host:9x/*",
                              "https://:8781/*", "https://host:70000/*"}) {
    EXPECT_FALSE(UrlPattern::compile(pattern).ok()) << pattern;
  }
}

// Every entry of the build's allow-list admits an address made from it and
// refuses its near misses.
class AllowListEntry : public ::testing::TestWithParam<std::string_view> {};

std::string address_for(std::string_view pattern, std::string_view host_prefix) {
  std::string address(pattern);
  if (auto star = address.find("://*."); star != std::string::npos) address.replace(star + 3, 1, host_prefix);
  address.replace(address.size() - 1, 1, "api/v1/x?page=1");
  return address;
}

TEST_P(AllowListEntry, AdmitsItsHostAndRefusesNearMisses) {
  capability::ScopeSet scopes;
  scopes.allow_entries.push_back({{"url", GetParam()}});
  auto scope = UrlScope::compile(scopes);
  ASSERT_TRUE(scope.ok()) << scope.error();
  auto admitted = parse_url(address_for(GetParam(), "a.b"));
  ASSERT_TRUE(admitted.ok());
  EXPECT_TRUE(scope->admits(*admitted)) << admitted->serialize();

  Url other_port = *admitted;
  other_port.port = static_cast<std::uint16_t>(other_port.effective_port() + 1);
  EXPECT_FALSE(scope->admits(other_port)) << other_port.serialize();
  Url other_scheme = *admitted;
  other_scheme.scheme = admitted->scheme == "https" ? "http" : "https";
  EXPECT_FALSE(scope->admits(other_scheme)) << other_scheme.serialize();
  Url longer_host = *admitted;
  longer_host.host += ".evil.net";
  EXPECT_FALSE(scope->admits(longer_host)) << longer_host.serialize();
  Url prefixed_host = *admitted;
  prefixed_host.host = "x" + prefixed_host.host;
  if (GetParam().find("://*.") == std::string_view::npos) {
    EXPECT_FALSE(scope->admits(prefixed_host)) << prefixed_host.serialize();
  } else {
    // The bare domain below the wildcard is not admitted.
    Url bare = *admitted;
    bare.host = bare.host.substr(bare.host.find('.', 2) + 1);
    EXPECT_FALSE(scope->admits(bare)) << bare.serialize();
  }
}

INSTANTIATE_TEST_SUITE_P(Build, AllowListEntry, ::testing::ValuesIn(capability::kHttpAllowList));

TEST(UrlScope, RefusalNamesTheReserializedAddress) {
  auto scope = UrlScope::compile(capability::scopes_for(capability::build_capability_table(), "http|fetch"));
  ASSERT_TRUE(scope.ok());
  auto url = parse_url("HTTPS://Evil.Example:443/a/../b c");
  ASSERT_TRUE(url.ok());
  auto checked = scope->check(*url);
  ASSERT_FALSE(checked.ok());
  EXPECT_EQ(checked.error(), "url not allowed on the configured scope: https://evil.example/b%20c");
}

TEST(UrlScope, DenyEntriesWin) {
  capability::ScopeSet scopes;
  scopes.allow_entries.push_back({{"url", "https://*.example.com/*"}});
  scopes.deny_entries.push_back({{"url", "https://admin.example.com/*"}});
  auto scope = UrlScope::compile(scopes);
  ASSERT_TRUE(scope.ok());
  EXPECT_TRUE(scope->admits(*parse_url("https://shop.example.com/")));
  EXPECT_FALSE(scope->admits(*parse_url("https://admin.example.com/")));
}

}  // namespace
}  // namespace qmh::http
