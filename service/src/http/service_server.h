#pragma once
// The two listeners, plain HTTP and HTTPS, each serving every route: the
// identity provider at POST /, REST under /api/, the upload target, and the
// test controls when enabled.
#include <httplib.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "core/result.h"
#include "crypto/tls_material.h"
#include "http/body_caps.h"
#include "http/guarded_server.h"
#include "service_state.h"

namespace qmh::service {

class ServiceServer {
 public:
  // public_url: see Options; without it each listener names itself.
  ServiceServer(ServiceState& state, std::optional<std::string> public_url)
      : state_(state), public_url_(std::move(public_url)) {}

  // Port 0 takes a free port; the ports are known once these succeed.
  qmh::Status bind_http(const std::string& address, int port);
  qmh::Status bind_https(const std::string& address, int port, const TlsFiles& files);
  int http_port() const { return http_port_; }
  int https_port() const { return https_port_; }

  // Serves until stop().
  void run();
  // From any thread, at any time: a listener whose loop has not begun yet
  // never begins it, and stop() returns once both have ended.
  void stop();

 private:
  void configure_transport(httplib::Server& server, int& listening_socket);
  void listen(httplib::Server& listener, std::atomic<bool>& ended);
  void stop_when_running(httplib::Server& listener, const std::atomic<bool>& ended);
  void install_routes(httplib::Server& server, const std::string& public_url, BodyCaps& caps);

  ServiceState& state_;
  std::optional<std::string> public_url_;
  // Each listener's address for what it hands out; fixed once it is bound.
  std::string http_public_url_;
  std::string https_public_url_;
  // Each listener's routes, with the body cap each declares.
  BodyCaps http_caps_;
  BodyCaps https_caps_;
  std::unique_ptr<GuardedHttpServer> http_;
  std::unique_ptr<GuardedHttpsServer> https_;
  int http_port_ = -1;
  int https_port_ = -1;
  int http_socket_ = -1;
  int https_socket_ = -1;
  std::atomic<bool> started_{false};
  std::atomic<bool> stopping_{false};
  std::atomic<bool> http_ended_{false};
  std::atomic<bool> https_ended_{false};
};

}  // namespace qmh::service
