/*
 * Drives the registered operation end to end: a gated router, a real HTTP client and local
 * servers, with checks on both what the servers received and what the page is told. The fixture
 * owns the table, the client and a router; tests add their allow-list entries to the table before
 * start builds the gate from it. Tests that need other settings per case register the operation on
 * a router of their own, since a registration keeps the settings it was given, while the table and
 * client stay shared.
 */
#include "catalogue/catalogue_operations.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "../../http/tests/tls_test_server.h"
#include "../../operations/tests/operation_test_support.h"
#include "bridge/base64.h"
#include "capability/gate.h"

namespace qmh::catalogue {
namespace {

using qmh::testing::TlsTestServer;
using operations::testing::call;
using operations::testing::trusting_test_authority;

// A stalled provider is given up on within the test's time.
http::ClientOptions impatient() {
  auto options = trusting_test_authority();
  options.low_speed_time = std::chrono::seconds(1);
  return options;
}

// A plain-http server on loopback that records what reaches it.
class PlainServer {
 public:
  PlainServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      // Requests are handled on the server's threads while the test thread may read the list, so
      // both sides take the lock.
      std::lock_guard lock(mutex_);
      paths_.push_back(request.path);
      response.set_content("{}", "application/json");
    });
    // Binding happens before the thread starts, so the port is known and origin() is usable once
    // the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~PlainServer() {
    // Stopping makes listen_after_bind return; joining first would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> paths() {
    std::lock_guard lock(mutex_);
    return paths_;
  }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::vector<std::string> paths_;
  int port_ = 0;
  std::thread thread_;
};

class CatalogueOperationsTest : public ::testing::Test {
 protected:
  void start(CatalogueSettings settings) {
    // The scopes are reached by position: index 2 has to be the "http|fetch" entry, whose scopes
    // the lookup compiles. Only paths under /echo/ are allowed here, so tests that use other paths
    // call allow as well.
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

  void allow(const std::string& pattern) {
    table_.operation_scopes[2].allow_entries.push_back({{"url", pattern}});
  }

  // The router is declared last and so destroyed first, which keeps the client and table alive for
  // as long as the registered handler refers to them.
  TlsTestServer server_;
  capability::CapabilityTable table_ = capability::build_capability_table();
  http::HttpClient client_{impatient()};
  bridge::HostOperationRouter router_;
};

// The page's query as it sends it: a list of [name, value] pairs.
nlohmann::json pairs(std::initializer_list<std::pair<std::string, std::string>> entries) {
  nlohmann::json list = nlohmann::json::array();
  // json::array is spelled out because the library reads a brace list of string-led pairs as an
  // object, which the lookup refuses.
  for (const auto& [name, value] : entries) list.push_back(nlohmann::json::array({name, value}));
  return list;
}

// Undoes the Base64 of the answer's body and parses the test server's account of the request it
// received.
nlohmann::json echoed(const nlohmann::json& answer) {
  return nlohmann::json::parse(*bridge::decode_base64(answer["body"].get<std::string>()));
}

TEST_F(CatalogueOperationsTest, TheProviderReceivesTheHostsCredentialsAndThePageItsAnswer) {
  start(at_test_server());
  auto datasheet = call(router_, "catalogue|fetch", {{"provider", "icecat"}, {"query", pairs({{"GTIN", "42"}, {"lang", "en"}})}});
  ASSERT_TRUE(datasheet.ok()) << datasheet.error();
  EXPECT_EQ((*datasheet)["status"], 200);
  auto request = echoed(*datasheet);
  // The base has no trailing slash, so "/?" follows it directly; the page's pairs keep their order
  // and the host's shopname comes last.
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
  // Missing settings count as an answer, not as an error.
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(*answer, (nlohmann::json{{"missing", {"QMH_SEARCH_API_KEY", "QMH_SEARCH_API_HOST"}}}));
  // The lookup returns before it compiles the scope or starts an exchange.
  EXPECT_TRUE(server_.paths_seen().empty());
}

// Percent-encoded as a query value.
std::string encoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    // Unlike the lookup's own form encoding, a blank becomes "%20" and "*" is encoded too. The
    // slashes of a target become "%2F", so the whole address fits in one segment of the redirect
    // path.
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

// The data-sheet lookup is sent to a redirect to `target`.
TEST_F(CatalogueOperationsTest, TheCredentialsNeverLeaveTheProvidersOriginOnARedirect) {
  PlainServer plain;
  // The redirect path lies outside /echo/, so the entry added by start would not cover it. The
  // other https host and the plain server are allowed as well, which leaves the origin comparison
  // as the one thing that can stop those two redirects.
  allow(server_.origin() + "/*");
  allow(server_.origin("tls-other.qmh.localhost") + "/*");
  allow(plain.origin() + "/*");
  struct Case {
    const char* name;
    std::string target;
    bool followed;
  };
  const Case cases[] = {
      {"same origin", server_.origin() + "/echo/moved", true},
      {"other allow-listed https host", server_.origin("tls-other.qmh.localhost") + "/echo/moved", false},
      {"plain http on loopback", plain.origin() + "/echo/moved", false},
      {"host off the allow-list", server_.origin("not-allowed.qmh.localhost") + "/echo/moved", false},
  };
  start(at_test_server());
  auto settings = at_test_server();
  for (const auto& c : cases) {
    settings.icecat.base_url = server_.origin() + "/redirect-to/302/" + encoded(c.target);
    bridge::HostOperationRouter router;
    router.set_gate(capability::make_gate(table_));
    register_catalogue_operations(router, client_, table_, settings);
    // The server's list grows over all cases; the count marks where this case begins.
    const auto seen_before = server_.paths_seen().size();

    auto answer = call(router, "catalogue|fetch", {{"provider", "icecat"}, {"query", pairs({{"GTIN", "42"}})}});
    auto seen = server_.paths_seen();
    // The lookup puts "/?" after the encoded target, hence the trailing slash in the path searched
    // for.
    const bool reached_echo = std::count(seen.begin() + seen_before, seen.end(), "/echo/moved/") > 0;
    EXPECT_EQ(reached_echo, c.followed) << c.name;
    if (c.followed) {
      ASSERT_TRUE(answer.ok()) << c.name << ": " << answer.error();
      // A redirect within the origin still carries the credential headers.
      EXPECT_EQ(echoed(*answer)["headers"]["api-token"], "api-secret") << c.name;
    } else {
      ASSERT_FALSE(answer.ok()) << c.name;
      EXPECT_EQ(answer.error(), "the data-sheet catalogue redirected the lookup to another address") << c.name;
    }
  }
  // The loop looks at the TLS server's list alone, so this is what shows that the plain server got
  // no request.
  EXPECT_TRUE(plain.paths().empty());
}

// Whatever fails, the page hears which provider and how, never the address
// with its query, where the shop name and the search key are.
TEST_F(CatalogueOperationsTest, FailureTextsNameTheProviderAndTheKindOfFailureOnly) {
  allow(server_.origin() + "/*");
  // The port is allowed so that the lookup passes the scope check and fails on the connection
  // itself.
  allow("https://tls-test.qmh.localhost:1/*");
  struct Case {
    const char* name;
    std::string provider;
    std::string address;
    std::string error;
  };
  // The last case is off the allow-list too, yet it reports a redirect: the hop check compares
  // origins before it consults the scope.
  const Case cases[] = {
      {"nothing listens", "search", "https://tls-test.qmh.localhost:1", "the search catalogue is unreachable"},
      {"never answers", "search", server_.origin() + "/stall", "the search catalogue did not answer in time"},
      {"never answers", "icecat", server_.origin() + "/stall", "the data-sheet catalogue did not answer in time"},
      {"off the allow-list", "search", server_.origin("tls-other.qmh.localhost") + "/echo",
       "the search catalogue is at an address the host may not reach"},
      {"redirect off the allow-list", "search",
       server_.origin() + "/redirect-to/307/" + encoded(server_.origin("not-allowed.qmh.localhost") + "/x"),
       "the search catalogue redirected the lookup to another address"},
  };
  start(at_test_server());
  for (const auto& c : cases) {
    auto settings = at_test_server();
    // Both providers get the case's address, and the `provider` argument decides which one is
    // used.
    settings.icecat.base_url = c.address;
    settings.search.host = c.address;
    bridge::HostOperationRouter router;
    router.set_gate(capability::make_gate(table_));
    register_catalogue_operations(router, client_, table_, settings);
    const auto seen_before = server_.paths_seen().size();

    auto answer = call(router, "catalogue|fetch", {{"provider", c.provider}, {"query", pairs({{"q", "drill"}})}});
    ASSERT_FALSE(answer.ok()) << c.name << ": " << answer->dump();
    // The whole text is compared, so an address slipping into it would fail the case.
    EXPECT_EQ(answer.error(), c.error) << c.name << " (" << c.provider << ")";
    // Only a refused first address stops the lookup before the client starts; a refused redirect
    // comes after one request has been sent.
    if (c.error.ends_with("may not reach")) {
      EXPECT_EQ(server_.paths_seen().size(), seen_before) << c.name << ": nothing is sent";
    }
  }
}

TEST_F(CatalogueOperationsTest, ThePageMayCallItFromItsOwnWindowOnly) {
  start(at_test_server());
  // Settings, allow-list and arguments would let the lookup through, so the caller is what the
  // gate turns down.
  bridge::Caller remote{"main", "main", false, "https://elsewhere.example/"};
  auto answer = call(router_, "catalogue|fetch", {{"provider", "icecat"}, {"query", pairs({{"GTIN", "42"}})}}, remote);
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "Command catalogue|fetch not allowed by ACL");
}

}  // namespace
}  // namespace qmh::catalogue
