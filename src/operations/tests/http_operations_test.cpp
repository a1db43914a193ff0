/*
 * Drives the HTTP host operations end to end: each test goes through a gated router, and most use
 * a local TLS server whose address has been added to the capability table. A request is a sequence
 * tied together by the resource id that fetch returns: fetch checks the address, fetch_send yields
 * the head, and fetch_read_body is repeated until it reports done. The server's list of seen paths
 * lets a test prove that a refused address was never requested. The last test claims the body
 * through its address instead of reading it in chunks.
 */
#include "operations/http_operations.h"

#include <gtest/gtest.h>

#include "../../http/tests/tls_test_server.h"
#include "capability/gate.h"
#include "operation_test_support.h"
#include "bridge/base64.h"

namespace qmh::operations {
namespace {

using qmh::testing::TlsTestServer;
using testing::call;
using testing::trusting_test_authority;

// The build's table with one more allow-list entry: the test server.
capability::CapabilityTable table_with(const std::string& extra_entry) {
  auto table = capability::build_capability_table();
  // The entry is appended to the scopes of ids 2 to 6, so what those scopes already allowed stays
  // in force.
  for (std::uint64_t id = 2; id <= 6; ++id) table.operation_scopes[id].allow_entries.push_back({{"url", extra_entry}});
  return table;
}

class HttpOperationsTest : public ::testing::Test {
 protected:
  // Members are constructed before SetUp runs, so the gate is made from a table that already holds
  // the server's entry.
  void SetUp() override {
    router_.set_gate(capability::make_gate(table_));
    register_http_operations(router_, client_, table_, resources_);
  }

  Result<nlohmann::json> fetch(const std::string& url, nlohmann::json extra = nlohmann::json::object()) {
    // The url argument overwrites any url in extra, while a method in extra wins over the default
    // GET.
    extra["url"] = url;
    if (!extra.contains("method")) extra["method"] = "GET";
    return call(router_, "http|fetch", extra);
  }

  // The head, then the whole body, as the page reads them.
  Result<std::pair<nlohmann::json, std::string>> exchange(const std::string& url,
                                                          nlohmann::json extra = nlohmann::json::object()) {
    // The resource id from this step drives the other two. A failure at any step is returned as
    // the answer's error, so a test sees a refusal during sending just as it sees one at the
    // start.
    auto started = fetch(url, std::move(extra));
    if (!started) return fail(started.error());
    auto rid = (*started)["rid"];
    auto head = call(router_, "http|fetch_send", {{"rid", rid}});
    if (!head) return fail(head.error());
    std::string body;
    while (true) {
      auto chunk = call(router_, "http|fetch_read_body", {{"rid", rid}});
      if (!chunk) return fail(chunk.error());
      // The chunk marked done only ends the loop; its data is not read. Every earlier chunk is
      // base64 that decodes on its own.
      if ((*chunk)["done"]) break;
      body += *bridge::decode_base64((*chunk)["data"].get<std::string>());
    }
    return std::pair{*head, body};
  }

  TlsTestServer server_;
  // The initializer reads server_.port(), so server_ must stay declared above table_.
  capability::CapabilityTable table_ = table_with("https://tls-test.qmh.localhost:" + std::to_string(server_.port()) + "/*");
  http::HttpClient client_{trusting_test_authority()};
  ResourceTable resources_;
  bridge::HostOperationRouter router_;
};

TEST_F(HttpOperationsTest, AnAllowedAddressAnswersHeadAndBody) {
  auto answer = exchange(server_.origin() + "/hello?x=1");
  ASSERT_TRUE(answer.ok()) << answer.error();
  const auto& [head, body] = *answer;
  EXPECT_EQ(head["status"], 200);
  EXPECT_EQ(head["statusText"], "OK");
  EXPECT_EQ(head["url"], server_.origin() + "/hello?x=1");
  // A header is a two-element array of name and value, because a brace list of two plain strings
  // becomes a JSON array. The name is compared with its case as sent.
  EXPECT_TRUE(std::find(head["headers"].begin(), head["headers"].end(), nlohmann::json{"X-Test", "yes"}) !=
              head["headers"].end())
      << head.dump();
  EXPECT_EQ(body, R"({"hello":"world"})");
}

TEST_F(HttpOperationsTest, BodiesAndHeadersReachTheServer) {
  // The method is given in lower case and must arrive as POST, and the body is passed as base64
  // but must arrive decoded. The explicit array calls matter: nlohmann::json would turn a plain
  // brace list of string pairs into an object.
  auto answer = exchange(server_.origin() + "/echo",
                         {{"method", "post"},
                          {"headers", nlohmann::json::array({nlohmann::json::array({"Content-Type", "application/json"}),
                                                             nlohmann::json::array({"Authorization", "Bearer t"})})},
                          {"body", bridge::encode_base64(R"({"a":1})")}});
  ASSERT_TRUE(answer.ok()) << answer.error();
  auto echo = nlohmann::json::parse(answer->second);
  EXPECT_EQ(echo["method"], "POST");
  EXPECT_EQ(echo["body"], R"({"a":1})");
  EXPECT_EQ(echo["headers"]["authorization"], "Bearer t");
}

// Every case must fail in fetch itself, before any fetch_send. The error quotes the address in
// normalized form: host TLS-TEST becomes tls-test and /a/../hello becomes /hello. A different
// host, port or scheme is each enough to miss the allow-list entry.
TEST_F(HttpOperationsTest, StartingARequestChecksItsAddress) {
  struct Case {
    std::string url;
    std::string error;
  };
  const std::string port = std::to_string(server_.port());
  const Case cases[] = {
      {"https://tls-other.qmh.localhost:" + port + "/hello",
       "url not allowed on the configured scope: https://tls-other.qmh.localhost:" + port + "/hello"},
      {"https://TLS-TEST.qmh.localhost:" + std::to_string(server_.port() + 1) + "/a/../hello",
       "url not allowed on the configured scope: https://tls-test.qmh.localhost:" + std::to_string(server_.port() + 1) +
           "/hello"},
      {"http://tls-test.qmh.localhost:" + port + "/hello",
       "url not allowed on the configured scope: http://tls-test.qmh.localhost:" + port + "/hello"},
      {"https://api.qmh.localhost.evil.example/api/v1/x",
       "url not allowed on the configured scope: https://api.qmh.localhost.evil.example/api/v1/x"},
      {"ftp://tls-test.qmh.localhost/file", "scheme ftp not supported"},
      {"file:///etc/passwd", "scheme file not supported"},
      {"data:text/plain;base64,%%%", "failed to decode data url into bytes"},
      {"data:no-comma", "failed to process data url"},
      {"https://", "invalid url https://: empty host"},
  };
  for (const auto& c : cases) {
    auto answer = fetch(c.url);
    ASSERT_FALSE(answer.ok()) << c.url;
    EXPECT_EQ(answer.error(), c.error);
  }
  // No path seen means that none of the refusals came after a request.
  EXPECT_TRUE(server_.paths_seen().empty());
}

TEST_F(HttpOperationsTest, HeadersThatCouldBreakTheirLineAreRefused) {
  // The length 3 keeps the zero byte inside the last value; built from the bare literal, the
  // string would end after "a".
  for (const auto& header : {nlohmann::json{"X-A", "v\r\nX-Injected: 1"}, nlohmann::json{"X A", "v"},
                             nlohmann::json{"", "v"}, nlohmann::json{"X-A", std::string("a\0b", 3)}}) {
    auto answer = fetch(server_.origin() + "/echo", {{"headers", {header}}});
    EXPECT_FALSE(answer.ok()) << header.dump();
  }
  // The method is written into the request line, so a space or line break in it must be refused as
  // well.
  EXPECT_FALSE(fetch(server_.origin() + "/echo", {{"method", "GET /x HTTP/1.1\r\n"}}).ok());
  EXPECT_TRUE(server_.paths_seen().empty());
}

TEST_F(HttpOperationsTest, ADataAddressIsAnsweredWithoutTheNetwork) {
  // YSxi is base64 for "a,b". The same three steps serve a data address, with status 200 and the
  // media type as the single header.
  auto answer = exchange("data:text/csv;base64,YSxi");
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer->first["status"], 200);
  EXPECT_EQ(answer->first["headers"], nlohmann::json::parse(R"([["content-type","text/csv"]])"));
  EXPECT_EQ(answer->second, "a,b");
}

// The first address is on the list, so the request goes out; the redirect's target is then checked
// like a new address. The server has seen only /redirect, which shows the target was refused
// before it was requested.
TEST_F(HttpOperationsTest, ARedirectToAHostOffTheListIsRefused) {
  const auto target = server_.origin("tls-other.qmh.localhost") + "/hello";
  auto answer = exchange(server_.origin() + "/redirect?status=302&to=" + target);
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "url not allowed on the configured scope: " + target);
  EXPECT_EQ(server_.paths_seen(), std::vector<std::string>{"/redirect"});
}

TEST_F(HttpOperationsTest, CancelDropsTheHandle) {
  auto started = fetch(server_.origin() + "/stall");
  ASSERT_TRUE(started.ok());
  auto rid = (*started)["rid"];
  // The request is cancelled before it is sent, so the stalling path is never waited for.
  EXPECT_TRUE(call(router_, "http|fetch_cancel", {{"rid", rid}}).ok());
  auto after = call(router_, "http|fetch_send", {{"rid", rid}});
  ASSERT_FALSE(after.ok());
  EXPECT_EQ(after.error(), "resource id " + rid.dump() + " is invalid");
  // Unlike fetch_send, cancelling the body of a handle that is already gone still succeeds.
  EXPECT_TRUE(call(router_, "http|fetch_cancel_body", {{"rid", rid}}).ok());
}

// The head's body address ends in the resource id and a 32-character token, as in /5/ followed by
// the token. Both must match, and a successful claim uses the exchange up.
TEST_F(HttpOperationsTest, TheBodyAddressGivesTheExchangeOnceAndOnlyForItsToken) {
  auto started = fetch("data:text/plain;base64,Ym9keQ==");
  ASSERT_TRUE(started.ok());
  auto head = call(router_, "http|fetch_send", {{"rid", (*started)["rid"]}});
  ASSERT_TRUE(head.ok()) << head.error();
  const std::string address = (*head)["body"];
  const std::string origin = "qmh-body://body.localhost";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  ASSERT_EQ(address.rfind(origin, 0), 0u) << address;
  const std::string path = address.substr(origin.size());
  const std::string rid = (*started)["rid"].dump();
  const std::string token = path.substr(path.rfind('/') + 1);
  ASSERT_EQ(token.size(), 32u);

  std::string other_token = token;
  // Changes one character and keeps the length, so only a comparison of the content can reject
  // this token.
  other_token[0] = other_token[0] == 'a' ? 'b' : 'a';
  // Covers a changed, shortened, empty and absent token, a non-numeric id, a missing leading
  // slash, another id and an empty path. None of these failures may use up the exchange, since the
  // right path is claimed afterwards.
  for (const std::string& wrong : std::vector<std::string>{"/" + rid + "/" + other_token, "/" + rid + "/" + token.substr(1), "/" + rid + "/",
                                   "/" + rid, "/x" + rid + "/" + token, rid + "/" + token, "/99/" + token, std::string()}) {
    EXPECT_FALSE(claim_exchange_body(resources_, wrong).ok()) << wrong;
  }
  auto claimed = claim_exchange_body(resources_, path);
  ASSERT_TRUE(claimed.ok()) << claimed.error();
  EXPECT_FALSE(claim_exchange_body(resources_, path).ok());
  // The claimed body's reader owns it now: the page's handle is gone.
  EXPECT_FALSE(call(router_, "http|fetch_read_body", {{"rid", (*started)["rid"]}}).ok());
}

}  // namespace
}  // namespace qmh::operations
