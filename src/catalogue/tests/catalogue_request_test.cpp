/*
 * Checks the request builder alone, with no server or router: the exact address and headers for
 * usable arguments, the names of blank settings, and the error texts for arguments it refuses. The
 * tests start from the complete settings of configured and blank out single fields where a case
 * needs it. Both outcomes of a successful call share one variant, so the tests first check which
 * alternative they were given.
 */
#include "catalogue/catalogue_request.h"

#include <gtest/gtest.h>

namespace qmh::catalogue {
namespace {

CatalogueSettings configured() {
  // The values are untidy on purpose of the cases below: the blank in the shop name has to become
  // "+", the two slashes after "api" have to shrink to the one in "/?", and the blanks and slash
  // around the search host have to go.
  return {{"shop one", "api-secret", "content-secret", "https://datasheets.example/api//"},
          {"search-secret", " https://search.example/ "}};
}

// The page's query as it sends it: a list of [name, value] pairs.
nlohmann::json pairs(std::initializer_list<std::pair<std::string, std::string>> entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [name, value] : entries) list.push_back(nlohmann::json::array({name, value}));
  return list;
}

nlohmann::json lookup(std::string provider, nlohmann::json query) {
  return {{"provider", std::move(provider)}, {"query", std::move(query)}};
}

std::string header(const http::Request& request, const std::string& name) {
  for (const auto& [key, value] : request.headers) {
    // Names are compared with their exact case, so "Accept" is found and "accept" would not be.
    if (key == name) return value;
  }
  // A marker rather than an empty string, so that an absent header differs from one sent empty.
  return "<none>";
}

TEST(ProviderRequest, TheHostAddsAddressAndCredentialsAfterThePagesQuery) {
  struct Case {
    const char* title;
    nlohmann::json args;
    std::string url;
    std::string api_token;
    std::string content_token;
  };
  // The second case covers the encoding rules: "é" is two bytes and gives "%C3%A9", "/" gives
  // "%2F", and "*" stays as it is. The search case expects neither token header, since its key
  // goes at the end of the query.
  const Case cases[] = {
      {"a data sheet by GTIN", lookup("icecat", pairs({{"GTIN", "4006381333931"}, {"lang", "en"}})),
       "https://datasheets.example/api/?GTIN=4006381333931&lang=en&shopname=shop+one", "api-secret", "content-secret"},
      {"a data sheet by brand and code, values form-encoded",
       lookup("icecat", pairs({{"Brand", "Hélio & Co"}, {"ProductCode", "A/B 7*"}, {"lang", "en"}})),
       "https://datasheets.example/api/?Brand=H%C3%A9lio+%26+Co&ProductCode=A%2FB+7*&lang=en&shopname=shop+one",
       "api-secret", "content-secret"},
      {"a search", lookup("search", pairs({{"engine", "home_depot"}, {"q", "Northfield NF-100"}, {"country", "us"}})),
       "https://search.example/search.json?engine=home_depot&q=Northfield+NF-100&country=us&api_key=search-secret",
       "<none>", "<none>"},
  };
  for (const auto& c : cases) {
    auto request = provider_request(configured(), c.args);
    ASSERT_TRUE(request.ok()) << c.title << ": " << request.error();
    const auto* outgoing = std::get_if<http::Request>(&request.value());
    ASSERT_NE(outgoing, nullptr) << c.title;
    EXPECT_EQ(outgoing->method, "GET") << c.title;
    EXPECT_EQ(outgoing->url.serialize(), c.url) << c.title;
    EXPECT_EQ(header(*outgoing, "api-token"), c.api_token) << c.title;
    EXPECT_EQ(header(*outgoing, "content-token"), c.content_token) << c.title;
    EXPECT_EQ(header(*outgoing, "Accept"), "application/json") << c.title;
  }
}

TEST(ProviderRequest, AProviderWithBlankSettingsNamesThemAndSendsNothing) {
  struct Case {
    const char* title;
    CatalogueSettings settings;
    std::string provider;
    std::vector<std::string> missing;
  };
  auto without_token = configured();
  // Two blanks rather than an empty string: the value is trimmed before it is judged, so this
  // counts as missing.
  without_token.icecat.content_token = "  ";
  auto without_host = configured();
  without_host.search.host = "";
  const Case cases[] = {
      {"nothing supplied (the default build)", {}, "icecat",
       {"QMH_ICECAT_SHOPNAME", "QMH_ICECAT_API_TOKEN", "QMH_ICECAT_CONTENT_TOKEN", "QMH_ICECAT_BASE_URL"}},
      {"a blank content token", without_token, "icecat", {"QMH_ICECAT_CONTENT_TOKEN"}},
      {"nothing supplied, search", {}, "search", {"QMH_SEARCH_API_KEY", "QMH_SEARCH_API_HOST"}},
      {"no search host", without_host, "search", {"QMH_SEARCH_API_HOST"}},
  };
  for (const auto& c : cases) {
    // This query is not a list of pairs and would be refused if it were read; the names come back
    // because settings are checked first.
    auto request = provider_request(c.settings, lookup(c.provider, {{"GTIN", "1"}}));
    ASSERT_TRUE(request.ok()) << c.title << ": " << request.error();
    const auto* missing = std::get_if<MissingSettings>(&request.value());
    ASSERT_NE(missing, nullptr) << c.title;
    EXPECT_EQ(missing->names, c.missing) << c.title;
  }
}

TEST(ProviderRequest, ArgumentsItCannotUseAreRefused) {
  struct Case {
    nlohmann::json args;
    std::string error;
  };
  const std::string not_pairs = "invalid args `query` for catalogue lookup: expected a sequence of pairs";
  // The first case has a valid query and no provider, the second a provider that is dumped as
  // JSON, hence the quotes in its text. A pair of one element fails on its size, and the number 7
  // fails because values must be strings.
  const Case cases[] = {
      {{{"query", nlohmann::json::array()}}, "unknown catalogue provider: none"},
      {lookup("elsewhere", nlohmann::json::array()), "unknown catalogue provider: \"elsewhere\""},
      {{{"provider", "icecat"}}, not_pairs},
      {lookup("icecat", nlohmann::json::array({nlohmann::json::array({"GTIN"})})), not_pairs},
      {lookup("search", nlohmann::json::array({nlohmann::json::array({"q", 7})})), not_pairs},
      // The page may neither replace nor echo back a credential the host adds.
      {lookup("icecat", pairs({{"GTIN", "1"}, {"shopname", "other"}})), "the catalogue lookup sets shopname itself"},
      {lookup("search", pairs({{"api_key", "mine"}})), "the catalogue lookup sets api_key itself"},
  };
  for (const auto& c : cases) {
    // The settings are complete, so a failure can come only from the arguments.
    auto request = provider_request(configured(), c.args);
    ASSERT_FALSE(request.ok()) << c.args.dump();
    EXPECT_EQ(request.error(), c.error) << c.args.dump();
  }
}

}  // namespace
}  // namespace qmh::catalogue
