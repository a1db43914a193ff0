/*
 * Drives the HTTP client end to end against real TLS servers running in the test process. The
 * client answers through callbacks, so small helpers turn each callback into a blocking call, and
 * a test reads as a sequence: start a request, wait for its head, then drain its body. What the
 * client really sent is judged from the server's side, through the JSON that /echo returns and the
 * paths and connections the server recorded. Tests that need other limits build their own client
 * from the same trusted options.
 */
#include "http/http_client.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tls_test_server.h"

namespace qmh::http {
namespace {

using testing::TlsTestServer;

// A file that cannot be opened yields an empty string, not an error, so a missing authority file
// would show up later as refused certificates.
std::string read_file(const std::string& path) {
  std::ifstream file(path);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Tests that change a limit start from these options too, since a client without the test
// authority fails the handshake before the limit matters.
ClientOptions test_options() {
  ClientOptions options;
  options.extra_trusted_pem = read_file(TlsTestServer::authority_pem_path());
  return options;
}

// Blocks until the callback delivers the head. The callback may refer to the local promise because
// get() keeps this frame alive until the value is set. There is no timeout, so a head that is
// never answered hangs the test.
Result<ResponseHead> head_of(Exchange& exchange) {
  std::promise<Result<ResponseHead>> promise;
  exchange.await_head([&promise](Result<ResponseHead> head) { promise.set_value(std::move(head)); });
  return promise.get_future().get();
}

// The answer has three forms: an error, a chunk of bytes, or a success holding no value, which
// marks the end of the body.
Result<BodyChunk> next_chunk(Exchange& exchange) {
  std::promise<Result<BodyChunk>> promise;
  exchange.read([&promise](Result<BodyChunk> chunk) { promise.set_value(std::move(chunk)); });
  return promise.get_future().get();
}

Result<std::string> body_of(Exchange& exchange) {
  std::string body;
  while (true) {
    auto chunk = next_chunk(exchange);
    // Bytes gathered before a failure are dropped, so a broken transfer can't pass for a short
    // body.
    if (!chunk) return fail(chunk.error());
    if (!chunk->has_value()) return body;
    body += **chunk;
  }
}

// Only the header's own name is lowered, so the name asked for must be given in lower case. The
// first match wins, and a missing header reads the same as an empty one.
std::string header(const ResponseHead& head, std::string_view name) {
  for (const auto& [key, value] : head.headers) {
    if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
      return value;
    }
  }
  return {};
}

Request request_to(const std::string& address, std::string method = "GET") {
  Request request;
  request.method = std::move(method);
  request.url = parse_url(address).value();
  return request;
}

Status allow_all(const Url&) { return done(); }

// The client goes first, so the servers never wait on its open connections.
class HttpClientTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the recorded paths and connections start
  // empty. Two servers give two ports, and thereby two origins.
  TlsTestServer server;
  TlsTestServer other;
  HttpClient client{test_options()};
};

TEST_F(HttpClientTest, AnswersStatusHeadersAndBody) {
  auto exchange = client.start(request_to(server.origin() + "/hello"), allow_all);
  auto head = head_of(*exchange);
  ASSERT_TRUE(head.ok()) << head.error();
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->status_text, "OK");
  EXPECT_EQ(head->url, server.origin() + "/hello");
  EXPECT_EQ(header(*head, "x-test"), "yes");
  EXPECT_EQ(header(*head, "content-type"), "application/json");
  EXPECT_EQ(body_of(*exchange).value(), R"({"hello":"world"})");
}

TEST_F(HttpClientTest, AConnectToEntryTakesAnAddressToAServerOnAnotherPort) {
  // Port 9 is a fixed address nothing here listens on; the entry leads it to the test server, whose
  // certificate still has to name the host asked for.
  auto options = test_options();
  options.connect_to = {"tls-test.qmh.localhost:9:127.0.0.1:" + std::to_string(server.port())};
  HttpClient mapped(options);
  auto exchange = mapped.start(request_to("https://tls-test.qmh.localhost:9/hello"), allow_all);
  auto head = head_of(*exchange);
  ASSERT_TRUE(head.ok()) << head.error();
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->url, "https://tls-test.qmh.localhost:9/hello");
  EXPECT_EQ(body_of(*exchange).value(), R"({"hello":"world"})");

  // The counter-check: the same address through a client without the entry must fail, so the
  // success above came from the entry.
  auto unmapped = client.start(request_to("https://tls-test.qmh.localhost:9/hello"), allow_all);
  EXPECT_FALSE(head_of(*unmapped).ok());
}

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyAsGiven) {
  struct Case {
    const char* method;
    std::optional<std::string> body;
    const char* content_type;    // what the server sees; "" for none
    const char* content_length;  // likewise
  };
  // An empty string is a body of length 0, while nullopt is no body at all: PATCH with "" sends a
  // length of 0, DELETE with nullopt sends none. The binary row stays below 0x80 because the
  // server returns the body inside JSON, and nlohmann's dump() throws on invalid UTF-8.
  const Case cases[] = {
      {"POST", R"({"a":1})", "application/json", "7"},
      {"PUT", std::string("\0\x01\x7f", 3), "", "3"},
      {"PATCH", "", "", "0"},
      {"DELETE", std::nullopt, "", ""},
      // No body still says so for these two, as the page's fetch does, so no server waits for one.
      {"POST", std::nullopt, "", "0"},
      {"PUT", std::nullopt, "", "0"},
  };
  for (const auto& c : cases) {
    auto request = request_to(server.origin() + "/echo", c.method);
    request.body = c.body;
    request.headers = {{"X-Custom", "v"}};
    // Where no type is given, the echo must show none either, which proves that the client adds no
    // default of its own.
    if (*c.content_type) request.headers.emplace_back("Content-Type", c.content_type);
    auto exchange = client.start(std::move(request), allow_all);
    ASSERT_TRUE(head_of(*exchange).ok()) << c.method;
    auto echo = nlohmann::json::parse(body_of(*exchange).value());
    EXPECT_EQ(echo["method"], c.method);
    EXPECT_EQ(echo["body"].get<std::string>(), c.body.value_or(""));
    EXPECT_EQ(echo["headers"].value("content-type", ""), c.content_type) << c.method;
    EXPECT_EQ(echo["headers"].value("content-length", ""), c.content_length) << c.method;
    EXPECT_EQ(echo["headers"].value("x-custom", ""), "v");
  }
}

TEST_F(HttpClientTest, NullBodyStatusesAnswerAnEmptyBody) {
  for (int code : {204, 304, 404, 500}) {
    auto exchange = client.start(request_to(server.origin() + "/status?code=" + std::to_string(code)), allow_all);
    auto head = head_of(*exchange);
    ASSERT_TRUE(head.ok()) << code;
    EXPECT_EQ(head->status, code);
    EXPECT_EQ(body_of(*exchange).value(), "");
  }
}

// Each hop is checked; credentials leave with the origin.
TEST_F(HttpClientTest, RedirectsAreFollowedHopByHop) {
  struct Case {
    std::string name;
    int status;
    std::string to;
    std::string method;
    bool credentials_kept;
    std::string method_after;
  };
  // 302 and 303 turn a POST into a GET without its body, while 307 repeats method and body. An
  // origin is scheme, host and port together, so another host name loses the credentials even when
  // it leads to the same server and port.
  const Case cases[] = {
      {"same origin", 302, server.origin() + "/echo", "GET", true, "GET"},
      {"relative", 307, "/echo", "GET", true, "GET"},
      {"other origin", 301, other.origin("tls-other.qmh.localhost") + "/echo", "GET", false, "GET"},
      {"other host, same server", 308, server.origin("tls-other.qmh.localhost") + "/echo", "GET", false, "GET"},
      {"post 303", 303, "/echo", "POST", true, "GET"},
      {"post 302", 302, "/echo", "POST", true, "GET"},
      {"post 307", 307, "/echo", "POST", true, "POST"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> checked;
    auto request = request_to(server.origin() + "/redirect?status=" + std::to_string(c.status) + "&to=" + c.to, c.method);
    request.headers = {{"Authorization", "Bearer secret"}, {"X-Tenant-ID", "t1"}, {"X-Custom", "kept"}};
    if (c.method == "POST") request.body = "payload";
    // Records the addresses the check is asked about. The vector is read after head_of has
    // returned, when the redirect has already been decided.
    auto exchange = client.start(std::move(request), [&checked](const Url& url) {
      checked.push_back(url.serialize());
      return done();
    });
    auto head = head_of(*exchange);
    ASSERT_TRUE(head.ok()) << c.name << ": " << head.error();
    EXPECT_EQ(head->status, 200) << c.name;
    auto echo = nlohmann::json::parse(body_of(*exchange).value());
    // One entry, because the first address is not put to the check, only the redirect's target.
    // The relative /echo arrives there already resolved, as the next comparison with the final
    // address shows.
    ASSERT_EQ(checked.size(), 1u) << c.name;
    EXPECT_EQ(head->url, checked.front()) << c.name;
    EXPECT_EQ(echo["headers"].contains("authorization"), c.credentials_kept) << c.name;
    EXPECT_EQ(echo["headers"].contains("x-tenant-id"), c.credentials_kept) << c.name;
    EXPECT_EQ(echo["headers"].value("x-custom", ""), "kept") << c.name;
    EXPECT_EQ(echo["method"], c.method_after) << c.name;
    EXPECT_EQ(echo["body"], c.method_after == "POST" ? "payload" : "") << c.name;
  }
}

TEST_F(HttpClientTest, ARedirectTheCheckRefusesIsNeverSent) {
  auto target = other.origin("not-allowed.qmh.localhost") + "/hello";
  auto exchange = client.start(request_to(server.origin() + "/redirect?status=302&to=" + target),
                               [](const Url& url) -> Status {
                                 if (url.host == "not-allowed.qmh.localhost") return fail("refused " + url.serialize());
                                 return done();
                               });
  auto head = head_of(*exchange);
  ASSERT_FALSE(head.ok());
  // The check's own text must come through unchanged, without the wording used for transport
  // errors.
  EXPECT_EQ(head.error(), "refused " + target);
  EXPECT_TRUE(other.paths_seen().empty());
}

TEST_F(HttpClientTest, EndlessRedirectsEnd) {
  // The server decodes the query once per hop, so this leads to /redirect?status=302&to=/hello and
  // from there to /hello: two redirects, one more than the limit set below.
  auto self = server.origin() + "/redirect?status=302&to=/redirect%3Fstatus%3D302%26to%3D/hello";
  int hops = 0;
  ClientOptions options = test_options();
  options.max_redirects = 1;
  HttpClient strict(options);
  auto exchange = strict.start(request_to(self), [&hops](const Url&) {
    ++hops;
    return done();
  });
  auto head = head_of(*exchange);
  ASSERT_FALSE(head.ok());
  EXPECT_NE(head.error().find("too many redirects"), std::string::npos) << head.error();
  // The limit is applied before the check: the first redirect is checked and followed, the second
  // fails without the check being asked.
  EXPECT_EQ(hops, 1);
}

TEST_F(HttpClientTest, ALargeBodyStreamsThroughABoundedBuffer) {
  constexpr std::size_t kSize = 5'000'000;
  ClientOptions options = test_options();
  // 65,536 bytes against a body of 5,000,000, so the transfer can't fit in the buffer and has to
  // go on as chunks are read.
  options.body_buffer_limit = 64 * 1024;
  HttpClient bounded(options);
  auto exchange = bounded.start(request_to(server.origin() + "/large?size=" + std::to_string(kSize)), allow_all);
  ASSERT_TRUE(head_of(*exchange).ok());
  std::size_t total = 0, largest = 0, chunks = 0;
  bool intact = true;
  while (true) {
    auto chunk = next_chunk(*exchange);
    ASSERT_TRUE(chunk.ok()) << chunk.error();
    if (!chunk->has_value()) break;
    for (std::size_t i = 0; i < (*chunk)->size(); ++i) {
      // Repeats the server's pattern, the byte's offset modulo 251; total is still the offset of
      // the chunk's first byte here. Since 65,536 % 251 is 25, a lost or doubled 64 KiB block
      // shifts the pattern and is noticed.
      intact = intact && static_cast<unsigned char>((**chunk)[i]) == (total + i) % 251;
    }
    total += (*chunk)->size();
    largest = std::max(largest, (*chunk)->size());
    ++chunks;
  }
  EXPECT_EQ(total, kSize);
  EXPECT_TRUE(intact);
  EXPECT_GT(chunks, 1u);
  // The buffer's limit plus at most one delivery of the transfer.
  EXPECT_LE(largest, options.body_buffer_limit + 256 * 1024);
}

TEST_F(HttpClientTest, CancelEndsWaitingCallsAndLaterReads) {
  auto exchange = client.start(request_to(server.origin() + "/stall"), allow_all);
  std::promise<Result<ResponseHead>> waiting;
  exchange->await_head([&waiting](Result<ResponseHead> head) { waiting.set_value(std::move(head)); });
  while (server.paths_seen().empty()) std::this_thread::yield();
  // The wait above makes sure the request has reached the server, so the cancel meets a request in
  // flight with a head callback pending.
  exchange->cancel();
  auto head = waiting.get_future().get();
  ASSERT_FALSE(head.ok());
  EXPECT_EQ(head.error(), "request cancelled");
  EXPECT_FALSE(next_chunk(*exchange).ok());

  // 50,000,000 bytes exceed the default 8 MiB buffer many times over, so the transfer is
  // unfinished when it is cancelled and the next read must answer the cancellation.
  auto streaming = client.start(request_to(server.origin() + "/large?size=50000000"), allow_all);
  ASSERT_TRUE(head_of(*streaming).ok());
  ASSERT_TRUE(next_chunk(*streaming).ok());
  streaming->cancel();
  EXPECT_EQ(next_chunk(*streaming).error(), "request cancelled");
}

TEST_F(HttpClientTest, AStalledServerFailsTheRequestInsteadOfHangingIt) {
  ClientOptions options = test_options();
  // /stall accepts the request but sends nothing, so the rate stays under 1 byte per second; one
  // second of that replaces the default 60 to keep the test short.
  options.low_speed_time = std::chrono::seconds(1);
  HttpClient impatient(options);
  auto exchange = impatient.start(request_to(server.origin() + "/stall"), allow_all);
  auto head = head_of(*exchange);
  ASSERT_FALSE(head.ok());
  EXPECT_NE(head.error().find("error sending request for url (" + server.origin() + "/stall)"), std::string::npos)
      << head.error();
}

// As a browser does: a burst of requests to one server shares a few kept
// connections instead of opening one each.
TEST_F(HttpClientTest, ABurstToOneServerSharesAFewConnections) {
  constexpr int kBurst = 50;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::shared_ptr<Exchange>> exchanges;
  // All 50 requests are started before the first is awaited; awaiting each in turn would need just
  // one connection and prove nothing about the limit.
  for (int i = 0; i < kBurst; ++i) exchanges.push_back(client.start(request_to(server.origin() + "/hello"), allow_all));
  std::vector<std::string> failures;
  for (auto& exchange : exchanges) {
    auto head = head_of(*exchange);
    // A failed head passes its error on as the body's, so the list below shows the reason for
    // either kind of failure.
    auto body = head ? body_of(*exchange) : Result<std::string>(fail(head.error()));
    if (!body || *body != R"({"hello":"world"})") failures.push_back(body ? *body : body.error());
  }
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // The time is printed but not asserted, so a slow machine doesn't fail the test.
  std::printf("figure: a burst of %d requests took %lld ms on %zu connections, %zu failed\n", kBurst,
              static_cast<long long>(took.count()), server.connections_seen(), failures.size());
  EXPECT_EQ(failures, std::vector<std::string>{});
  EXPECT_LE(server.connections_seen(), static_cast<std::size_t>(ClientOptions{}.max_connections_per_host));
}

TEST_F(HttpClientTest, CookiesSetByOneRequestGoWithTheNext) {
  auto first = client.start(request_to(server.origin() + "/set-cookie"), allow_all);
  ASSERT_TRUE(head_of(*first).ok());
  // Reads the first response to its end before the second request starts, so the cookie has been
  // received by then.
  ASSERT_TRUE(body_of(*first).ok());
  auto second = client.start(request_to(server.origin() + "/echo"), allow_all);
  ASSERT_TRUE(head_of(*second).ok());
  auto echo = nlohmann::json::parse(body_of(*second).value());
  // Just the name and value go back to the server; the Path attribute stays with the client.
  EXPECT_EQ(echo["headers"].value("cookie", ""), "session=abc");
}

TEST(HttpClientTrust, AServerOutsideTheTrustedAuthoritiesIsRefused) {
  TlsTestServer untrusted(false);
  HttpClient client(test_options());
  auto exchange = client.start(request_to(untrusted.origin() + "/hello"), allow_all);
  auto head = head_of(*exchange);
  ASSERT_FALSE(head.ok());
  // rfind with position 0 tests for a prefix: the wording is fixed up to the colon, and the reason
  // after it is left open.
  EXPECT_EQ(head.error().rfind("error sending request for url (" + untrusted.origin() + "/hello): ", 0), 0u)
      << head.error();
  // The handshake failed, so no handler ran and no path was recorded.
  EXPECT_TRUE(untrusted.paths_seen().empty());

  // The reverse case: a certificate the other tests accept is refused without the extra authority,
  // so trust comes from that option and not from the system's bundle.
  TlsTestServer trusted_elsewhere;
  HttpClient without_test_authority(ClientOptions{});
  auto refused = without_test_authority.start(request_to(trusted_elsewhere.origin() + "/hello"), allow_all);
  EXPECT_FALSE(head_of(*refused).ok());
}

TEST(ExchangeCompleted, AnswersAtOnce) {
  // Needs neither client nor server: head and body are given up front and read through the same
  // calls as a transfer's.
  auto exchange = Exchange::completed({200, "OK", "data:,x", {{"content-type", "text/plain"}}}, "x");
  EXPECT_EQ(head_of(*exchange)->status, 200);
  EXPECT_EQ(body_of(*exchange).value(), "x");
}

}  // namespace
}  // namespace qmh::http
