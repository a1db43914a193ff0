#pragma once
// A small HTTPS server on 127.0.0.1 for the client's tests, with a
// certificate for the test names (tls-test.qmh.localhost and others) from
// the test authority, or a self-signed one that nobody trusts.
//
//   /hello                  200 {"hello":"world"} with X-Test: yes
//   /echo, /echo/...        the method, target, body and a few request headers as JSON
//   /redirect?status=&to=   a redirect of that status to that address
//   /redirect-to/<status>/<address, percent-encoded>   the same, whatever query follows
//   /large?size=            that many bytes, streamed
//   /stall, /stall/...      never answers (until the server stops)
//   /status?code=           an empty answer with that status
//   /set-cookie             sets the cookie session=abc
//   /conditional            ETag "v1"; 304 without a body to If-None-Match: "v1" (echoed in X-Seen-If-None-Match)
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qmh::testing {

class TlsTestServer {
 public:
  explicit TlsTestServer(bool trusted_certificate = true);
  ~TlsTestServer();

  int port() const { return port_; }
  // "https://<host>:<port>"
  std::string origin(const std::string& host = "tls-test.qmh.localhost") const;
  // The paths asked for so far, in order.
  std::vector<std::string> paths_seen() const;
  // The connections those requests came on (told apart by their ports).
  std::size_t connections_seen() const;

  static std::string authority_pem_path();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
};

}  // namespace qmh::testing
