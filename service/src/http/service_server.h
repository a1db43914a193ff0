#pragma once
// The two listeners, plain HTTP and HTTPS, each serving every route: the
// identity provider at POST /, REST under /api/, the upload target, and the
// test controls when enabled.
#include <httplib.h>

#include <memory>
#include <string>

#include "core/result.h"
#include "crypto/tls_material.h"
#include "service_state.h"

namespace qmh::service {

class ServiceServer {
 public:
  explicit ServiceServer(ServiceState& state) : state_(state) {}

  // Port 0 takes a free port; the ports are known once these succeed.
  qmh::Status bind_http(const std::string& address, int port);
  qmh::Status bind_https(const std::string& address, int port, const TlsFiles& files);
  int http_port() const { return http_port_; }
  int https_port() const { return https_port_; }

  // Serves until stop().
  void run();
  void stop();

 private:
  void configure(httplib::Server& server, const char* scheme, int& listening_socket);

  ServiceState& state_;
  std::unique_ptr<httplib::Server> http_;
  std::unique_ptr<httplib::SSLServer> https_;
  int http_port_ = -1;
  int https_port_ = -1;
  int http_socket_ = -1;
  int https_socket_ = -1;
};

}  // namespace qmh::service
