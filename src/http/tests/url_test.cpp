#include "http/url.h"

#include <gtest/gtest.h>

namespace qmh::http {
namespace {

struct ParseCase {
  const char* input;
  const char* serialized;  // nullptr: the parse fails
};

class ParseUrl : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseUrl, GivesOneFormOrFails) {
  const auto& c = GetParam();
  auto url = parse_url(c.input);
  if (!c.serialized) {
    EXPECT_FALSE(url.ok()) << c.input << " parsed as " << (url ? url->serialize() : "");
    return;
  }
  ASSERT_TRUE(url.ok()) << c.input << ": " << url.error();
  EXPECT_EQ(url->serialize(), c.serialized);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ParseUrl,
    ::testing::Values(
        ParseCase{"https://api.qmh.localhost:8781/api/v1/products?page=2#top",
                  "https://api.qmh.localhost:8781/api/v1/products?page=2#top"},
        ParseCase{"HTTPS://API.QMH.Localhost/Path", "https://api.qmh.localhost/Path"},
        ParseCase{"https://host:443/a", "https://host/a"},
        ParseCase{"http://host:80/a", "http://host/a"},
        ParseCase{"http://host:443/a", "http://host:443/a"},
        ParseCase{"https://host", "https://host/"},
        ParseCase{"https://host:/a", "https://host/a"},
        ParseCase{"https://host/a/./b/../c", "https://host/a/c"},
        ParseCase{"https://host/a/%2e%2E/b", "https://host/b"},
        ParseCase{"https://host/../../etc", "https://host/etc"},
        ParseCase{"https://host/a b\"<>`{}", "https://host/a%20b%22%3C%3E%60%7B%7D"},
        ParseCase{"https://host/caf\xc3\xa9", "https://host/caf%C3%A9"},
        ParseCase{"https://host/?q=a b'", "https://host/?q=a%20b%27"},
        ParseCase{"https://host\\a\\b", "https://host/a/b"},
        ParseCase{"https:host/x", "https://host/x"},
        ParseCase{"  https://host/x \n", "https://host/x"},
        ParseCase{"https://ho\tst/x", "https://host/x"},
        ParseCase{"https://user:pa ss@host/", "https://user:pa%20ss@host/"},
        ParseCase{"https://[::1]:8781/x", "https://[::1]:8781/x"},
        ParseCase{"https://api.qmh.localhost%2Eevil.com/", "https://api.qmh.localhost.evil.com/"},
        // Hostile or malformed: each fails.
        ParseCase{"https:///x", "https://x/"},
        ParseCase{"https://", nullptr},
        ParseCase{"https://host:99999/", nullptr}, ParseCase{"https://host:8x/", nullptr},
        ParseCase{"https://ho st/", nullptr}, ParseCase{"https://ho%00st/", nullptr},
        ParseCase{"https://h\xc3\xa9st/", nullptr}, ParseCase{"https://[::1/", nullptr},
        ParseCase{"https://a<b/", nullptr}, ParseCase{"/relative/path", nullptr},
        ParseCase{"ftp://host/file", nullptr}, ParseCase{"", nullptr}));

struct RelativeCase {
  const char* reference;
  const char* resolved;
};

class ResolveReference : public ::testing::TestWithParam<RelativeCase> {};

TEST_P(ResolveReference, AgainstTheCurrentAddress) {
  auto base = parse_url("https://api.qmh.localhost:8781/api/v1/items?x=1#frag");
  ASSERT_TRUE(base.ok());
  auto url = parse_url(GetParam().reference, &*base);
  ASSERT_TRUE(url.ok()) << GetParam().reference << ": " << url.error();
  EXPECT_EQ(url->serialize(), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, ResolveReference,
    ::testing::Values(RelativeCase{"/login", "https://api.qmh.localhost:8781/login"},
                      RelativeCase{"other", "https://api.qmh.localhost:8781/api/v1/other"},
                      RelativeCase{"../v2/items", "https://api.qmh.localhost:8781/api/v2/items"},
                      RelativeCase{"../../../../up", "https://api.qmh.localhost:8781/up"},
                      RelativeCase{"?y=2", "https://api.qmh.localhost:8781/api/v1/items?y=2"},
                      RelativeCase{"#next", "https://api.qmh.localhost:8781/api/v1/items?x=1#next"},
                      RelativeCase{"//idp.qmh.localhost:8781/a", "https://idp.qmh.localhost:8781/a"},
                      RelativeCase{"https://elsewhere.example/b", "https://elsewhere.example/b"},
                      RelativeCase{"http://elsewhere.example/b", "http://elsewhere.example/b"},
                      RelativeCase{"https:same-origin", "https://api.qmh.localhost:8781/api/v1/same-origin"}));

TEST(UrlOrigin, SchemeHostAndEffectivePortDecide) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"https://h/a", "https://h:443/b", true},
      {"https://h/a", "http://h/a", false},
      {"https://h:8781/a", "https://h:8782/a", false},
      {"https://h/a", "https://H/a", true},
      {"https://a.h/a", "https://h/a", false},
  };
  for (const auto& c : cases) {
    auto a = parse_url(c.a);
    auto b = parse_url(c.b);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a->origin() == b->origin(), c.same) << c.a << " vs " << c.b;
  }
}

TEST(SchemeOf, AnyAddress) {
  struct Case {
    const char* address;
    std::optional<std::string> scheme;
  };
  const Case cases[] = {{"https://x", "https"}, {"DATA:text/plain,a", "data"}, {"ftp://x", "ftp"},
                        {"  tel:+1", "tel"},    {"/path", std::nullopt},      {"1abc:x", std::nullopt},
                        {"", std::nullopt},     {"no-colon", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(scheme_of(c.address), c.scheme) << c.address;
}

}  // namespace
}  // namespace qmh::http
