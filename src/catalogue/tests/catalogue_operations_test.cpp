#include "catalogue/catalogue_operations.h"

#include <gtest/gtest.h>

#include "../../http/tests/tls_test_server.h"
#include "../../operations/tests/operation_test_support.h"
#include "bridge/base64.h"
#include "capability/gate.h"

namespace qmh::catalogue {
namespace {

using qmh::testing::TlsTestServer;
using operations::testing::call;
using operations::testing::trusting_test_authority;

class CatalogueOperationsTest : public ::testing::Test {
 protected:
  void start(CatalogueSettings settings) {
    auto& fetch_scope = table_.operation_scopes[2].allow_entries;
    fetch_scope.push_back({{"url", server_.origin() + "/echo/*"}});
    router_.set_gate(capability::make_gate(table_));
    register_catalogue_operations(router_, client_, table_, std::move(settings));
  }

  // The settings of a build that points both providers at the test server.
  CatalogueSettings at_test_server() {
    return {{"shop", "api-secret", "content-secret", server_.origin() + "/echo/datasheets"},
            {"search-secret", server_.origin() + "/echo"}};
  }

  TlsTestServer server_;
  capability::CapabilityTable table_ = capability::build_capability_table();
  http::HttpClient client_{trusting_test_authority()};
  bridge::HostOperationRouter router_;
};

// The page's query as it sends it: a list of [name, value] pairs.
nlohmann::json pairs(std::initializer_list<std::pair<std::string, std::string>> entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [name, value] : entries) list.push_back(nlohmann::json::array({name, value}));
  return list;
}

nlohmann::json echoed(const nlohmann::json& answer) {
  return nlohmann::json::parse(*bridge::decode_base64(answer["body"].get<std::string>()));
}

TEST_F(CatalogueOperationsTest, TheProviderReceivesTheHostsCredentialsAndThePageItsAnswer) {
  start(at_test_server());
  auto datasheet = call(router_, "catalogue|fetch", {{"provider", "icecat"}, {"query", pairs({{"GTIN", "42"}, {"lang", "en"}})}});
  ASSERT_TRUE(datasheet.ok()) << datasheet.error();
  EXPECT_EQ((*datasheet)["status"], 200);
  auto request = echoed(*datasheet);
  EXPECT_EQ(request["target"], "/echo/datasheets/?GTIN=42&lang=en&shopname=shop");
  EXPECT_EQ(request["headers"]["api-token"], "api-secret");
  EXPECT_EQ(request["headers"]["content-token"], "content-secret");
  EXPECT_EQ(request["headers"]["accept"], "application/json");

  auto search = call(router_, "catalogue|fetch", {{"provider", "search"}, {"query", pairs({{"q", "drill"}})}});
  ASSERT_TRUE(search.ok()) << search.error();
  EXPECT_EQ(echoed(*search)["target"], "/echo/search.json?q=drill&api_key=search-secret");
}

TEST_F(CatalogueOperationsTest, AnUnconfiguredProviderAnswersWhatItLacksWithoutARequest) {
  start({});
  auto answer = call(router_, "catalogue|fetch", {{"provider", "search"}, {"query", pairs({{"q", "drill"}})}});
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(*answer, (nlohmann::json{{"missing", {"QMH_SEARCH_API_KEY", "QMH_SEARCH_API_HOST"}}}));
  EXPECT_TRUE(server_.paths_seen().empty());
}

TEST_F(CatalogueOperationsTest, AProviderAddressOutsideTheAllowListIsNotCalled) {
  auto settings = at_test_server();
  settings.icecat.base_url = server_.origin("tls-other.qmh.localhost") + "/echo";
  start(settings);
  auto answer = call(router_, "catalogue|fetch", {{"provider", "icecat"}, {"query", pairs({{"GTIN", "42"}})}});
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error().rfind("url not allowed on the configured scope: https://tls-other.qmh.localhost:", 0), 0u)
      << answer.error();
  EXPECT_TRUE(server_.paths_seen().empty());
}

TEST_F(CatalogueOperationsTest, ThePageMayCallItFromItsOwnWindowOnly) {
  start(at_test_server());
  bridge::Caller remote{"main", "main", false, "https://elsewhere.example/"};
  auto answer = call(router_, "catalogue|fetch", {{"provider", "icecat"}, {"query", pairs({{"GTIN", "42"}})}}, remote);
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "Command catalogue|fetch not allowed by ACL");
}

}  // namespace
}  // namespace qmh::catalogue
