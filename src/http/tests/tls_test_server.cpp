/*
 * Runs an HTTPS server on a free loopback port, with routes that each provoke one behavior of a
 * client: echoing, redirecting, streaming, stalling, revalidating or setting a cookie. The
 * constructor registers the routes, binds the port, and returns once the server thread is running.
 * Handlers record what they receive in a shared state under its mutex, from which tests read paths
 * and connections. The destructor first frees stalled handlers, then stops the server and joins
 * its thread.
 */
#include "tls_test_server.h"

#include "tls_test_paths.h"

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <set>

namespace qmh::testing {

struct TlsTestServer::Impl {
  Impl(const std::string& cert, const std::string& key) : server(cert.c_str(), key.c_str()) {}
  httplib::SSLServer server;
  std::thread thread;
  // Guards the fields below it, which handlers write while the test's thread reads them.
  mutable std::mutex mutex;
  std::condition_variable released;
  bool stopping = false;
  std::vector<std::string> paths;
  // Requests on one kept connection share the client's port, so the set's size counts connections,
  // not requests.
  std::set<int> client_ports;

  void record(const httplib::Request& request) {
    std::lock_guard lock(mutex);
    paths.push_back(request.path);
    client_ports.insert(request.remote_port);
  }
};

namespace {

std::string tls_file(const char* name) { return tls_test_dir() + "/" + name; }

}  // namespace

std::string TlsTestServer::authority_pem_path() { return tls_file("ca.pem"); }

TlsTestServer::TlsTestServer(bool trusted_certificate)
    : impl_(std::make_unique<Impl>(tls_file(trusted_certificate ? "server.pem" : "untrusted.pem"),
                                   tls_file(trusted_certificate ? "server-key.pem" : "untrusted-key.pem"))) {
  auto& server = impl_->server;
  // Handlers hold a plain pointer to the state. It stays valid because the destructor joins the
  // server thread before impl_ is freed.
  Impl* impl = impl_.get();
  server.Get("/hello", [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    response.set_header("X-Test", "yes");
    response.set_content(R"({"hello":"world"})", "application/json");
  });
  auto echo = [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    nlohmann::json headers = nlohmann::json::object();
    for (const char* name : {"authorization", "x-tenant-id", "content-type", "cookie", "x-custom", "accept", "api-token",
                             "content-token", "content-length"}) {
      // A header the client didn't send is left out rather than echoed as empty, so tests can tell
      // the two apart.
      if (request.has_header(name)) headers[name] = request.get_header_value(name);
    }
    response.set_content(nlohmann::json{{"method", request.method},
                                        {"target", request.target},
                                        {"body", request.body},
                                        {"headers", headers}}
                             .dump(),
                         "application/json");
  };
  server.Get("/echo", echo);
  server.Get("/echo/.*", echo);
  server.Post("/echo", echo);
  server.Put("/echo", echo);
  server.Patch("/echo", echo);
  server.Delete("/echo", echo);
  auto redirect = [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    response.status = std::stoi(request.get_param_value("status"));
    response.set_header("Location", request.get_param_value("to"));
    response.set_content("moved", "text/plain");
  };
  server.Get("/redirect", redirect);
  // The target in the path, for a caller that adds a query of its own.
  server.Get(R"(/redirect-to/(\d+)/(.+))", [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    // For /redirect-to/307/echo the groups are 307 and echo, so the Location has no leading slash.
    response.status = std::stoi(request.matches[1]);
    response.set_header("Location", request.matches[2]);
  });
  server.Post("/redirect", redirect);
  server.Get("/large", [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    const std::size_t size = std::stoul(request.get_param_value("size"));
    response.set_content_provider(size, "application/octet-stream",
                                  [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                    // Called again with a higher offset until the whole size is
                                    // sent: 5,000,000 bytes take 76 full blocks of 65,536 and a
                                    // last one of 19,264 if the full remainder is offered each
                                    // time.
                                    std::string block(std::min<std::size_t>(length, 64 * 1024), '\0');
                                    for (std::size_t i = 0; i < block.size(); ++i) {
                                      // Depends on the absolute offset, not the place in the
                                      // block, so the content is the same however it is split.
                                      block[i] = static_cast<char>((offset + i) % 251);
                                    }
                                    sink.write(block.data(), block.size());
                                    return true;
                                  });
  });
  auto stall = [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    std::unique_lock lock(impl->mutex);
    // Holds the response back until the server shuts down. The condition is tested first, so a
    // request arriving after that doesn't wait.
    impl->released.wait(lock, [impl] { return impl->stopping; });
    response.status = 500;
  };
  server.Get("/stall", stall);
  server.Get("/stall/.*", stall);
  server.Get("/status", [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    response.status = std::stoi(request.get_param_value("code"));
  });
  server.Get("/conditional", [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    const std::string seen = request.get_header_value("If-None-Match");
    response.set_header("ETag", "\"v1\"");
    response.set_header("X-Seen-If-None-Match", seen);
    // A client that returns the ETag it was given gets 304 without a body; the extra header shows
    // which value it sent, empty for none.
    if (seen == "\"v1\"") {
      response.status = 304;
      return;
    }
    response.set_content(R"({"version":1})", "application/json");
  });
  server.Get("/set-cookie", [impl](const httplib::Request& request, httplib::Response& response) {
    impl->record(request);
    response.set_header("Set-Cookie", "session=abc; Path=/");
    response.set_content("set", "text/plain");
  });
  // A kept connection serves every request sent on it, so the client's
  // connections can be counted.
  server.set_keep_alive_max_count(1000);
  // The system picks the port, so servers can run side by side. Binding before the thread starts
  // means the port is known once the constructor returns.
  port_ = server.bind_to_any_port("127.0.0.1");
  impl_->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

TlsTestServer::~TlsTestServer() {
  {
    std::lock_guard lock(impl_->mutex);
    // Set under the mutex so that a handler between testing the flag and going to sleep can't miss
    // the wake-up.
    impl_->stopping = true;
  }
  impl_->released.notify_all();
  // Comes after the release: the server's thread waits for running handlers, so a stalled one
  // would block the join.
  impl_->server.stop();
  impl_->thread.join();
}

std::size_t TlsTestServer::connections_seen() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->client_ports.size();
}

// The host changes only the name in the address, so one server can stand for several origins on
// the same port.
std::string TlsTestServer::origin(const std::string& host) const {
  return "https://" + host + ":" + std::to_string(port_);
}

std::vector<std::string> TlsTestServer::paths_seen() const {
  // Returns a copy made under the lock, so the caller can go through it while requests still
  // arrive.
  std::lock_guard lock(impl_->mutex);
  return impl_->paths;
}

}  // namespace qmh::testing
