#pragma once
// The host's HTTP client: libcurl on one worker thread, a cookie jar shared
// by every request, proxies from the environment, TLS verified against the
// system's authorities plus the ones this build trusts. Redirects are
// followed one hop at a time so that every hop passes the allow-list.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/result.h"
#include "http/exchange.h"
#include "http/url.h"

namespace qmh::http {

struct Request {
  std::string method = "GET";
  Url url;
  Headers headers;
  std::optional<std::string> body;
};

// Decides whether a redirect may lead to the address; the failure text is
// what the page's request fails with.
using HopCheck = std::function<Status(const Url&)>;

struct ClientOptions {
  // Authorities trusted besides the system's bundle (PEM, may be empty).
  std::string extra_trusted_pem;
  // No request may hang for good on a server that stalls.
  std::chrono::milliseconds connect_timeout{30'000};
  long low_speed_bytes_per_second = 1;
  std::chrono::seconds low_speed_time{60};
  int max_redirects = 20;
  // A kept connection idle this long is not reused: servers close idle ones
  // (the stand-in after 5 s), and a request sent into one they are closing
  // fails with a broken pipe instead of being retried.
  std::chrono::seconds idle_connection_max_age{3};
  // As a browser keeps them: more requests to one server wait for one of
  // its connections instead of opening their own.
  long max_connections_per_host = 6;
  // Body bytes held for the page before the transfer pauses. Each read
  // crosses the bridge once: at 1 MiB a 27 MiB list took 27 crossings and
  // twice Chromium's time.
  std::size_t body_buffer_limit = 8 << 20;
  // Test hosts only: "HOST:PORT:CONNECT-HOST:CONNECT-PORT" entries (curl's
  // connect-to), so a test server on a free port answers an address of the
  // allow-list, certificate and all, beside an app that holds the real port.
  std::vector<std::string> connect_to;
};

class HttpClient {
 public:
  explicit HttpClient(ClientOptions options);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request at once; the exchange answers its head and body.
  std::shared_ptr<Exchange> start(Request request, HopCheck hop_check);

 private:
  class Engine;
  std::unique_ptr<Engine> engine_;
};

// The options of the shipped host: the stand-in's authority of the local
// build is trusted, as the build compiled it in.
ClientOptions default_client_options();

}  // namespace qmh::http
