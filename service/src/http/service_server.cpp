#include "http/service_server.h"

#include <sys/socket.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "crypto/bytes.h"
#include "http/connection_drop.h"
#include "http/cors.h"
#include "idp/identity_provider_routes.h"
#include "rest/api_error.h"
#include "rest/api_router.h"
#include "rest/domains.h"
#include "test_controls/test_control_routes.h"

namespace qmh::service {
namespace {

// Enough workers for every kept-alive connection of a busy page and of the
// load test; a connection holds its worker while it is open.
constexpr std::size_t kWorkerThreads = 96;
// A product image may be 10 MiB; the upload target takes it in one body.
constexpr std::size_t kMaxBodyBytes = 10 * 1024 * 1024 + 64 * 1024;
constexpr int kListenBacklog = 512;

bool is_test_control(const httplib::Request& request) {
  return request.path.rfind("/__test__/", 0) == 0;
}

bool is_identity_provider(const httplib::Request& request) {
  return request.path == "/" && request.has_header("X-Amz-Target");
}

httplib::Server::HandlerResponse apply_fault(FaultRules& faults, const httplib::Request& request,
                                             httplib::Response& response) {
  auto rule = faults.take(request);
  if (!rule) return httplib::Server::HandlerResponse::Unhandled;
  if (rule->delay_ms) std::this_thread::sleep_for(std::chrono::milliseconds(rule->delay_ms));
  if (rule->drop) {
    drop_connection(request);
    return httplib::Server::HandlerResponse::Handled;
  }
  if (!rule->status) return httplib::Server::HandlerResponse::Unhandled;
  response.status = rule->status;
  if (is_identity_provider(request))
    response.set_content(
        nlohmann::json{{"__type", "InternalErrorException"}, {"message", "Injected failure."}}.dump(),
        "application/x-amz-json-1.1");
  else
    response.set_content(ApiError(rule->status, "injected_fault", "Injected failure.").body().dump(),
                         "application/json; charset=utf-8");
  if (rule->retry_after_seconds)
    response.set_header("Retry-After", std::to_string(*rule->retry_after_seconds));
  return httplib::Server::HandlerResponse::Handled;
}

// cpp-httplib 0.11 listens with a backlog of 5, so a burst of new connections
// (a page opening six at once, the load test) loses SYNs and waits a second
// for the retry. Listening again on the bound socket raises the backlog.
void widen_backlog(int listening_socket) {
  if (listening_socket >= 0) ::listen(listening_socket, kListenBacklog);
}

}  // namespace

void ServiceServer::configure(httplib::Server& server, const char* scheme, int& listening_socket) {
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  server.set_keep_alive_max_count(1000);
  // Headers and body leave in separate writes; without this, Nagle's algorithm
  // holds the body back for the client's delayed ACK (about 40 ms a request).
  server.set_tcp_nodelay(true);
  server.set_socket_options([&listening_socket](socket_t socket) {
    httplib::default_socket_options(socket);
    listening_socket = socket;
  });
  server.set_payload_max_length(kMaxBodyBytes);

  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    if (request.method == "OPTIONS") {
      answer_preflight(response);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (state_.test_controls && !is_test_control(request))
      return apply_fault(state_.faults, request, response);
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
    response.set_header("X-Request-ID", random_uuid());
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Cache-Control", "no-store");
    add_cors_headers(response);
  });
  // Unknown routes, and failures that got no body, answer in the REST shape.
  server.set_error_handler(httplib::Server::HandlerWithResponse(
      [](const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    if (response.status == 404)
      send_api_error(response, ApiError::not_found("No such route."));
    else
      send_api_error(response, ApiError(response.status, "http_error", "The request failed."));
    return httplib::Server::HandlerResponse::Handled;
  }));
  server.set_exception_handler([](const httplib::Request& request, httplib::Response& response,
                                  std::exception_ptr) {
    std::cerr << "qmh-service: unhandled failure on " << request.method << " " << request.path << "\n";
    send_api_error(response, ApiError(500, "internal_error", "Internal server error."));
  });

  install_identity_provider(server, state_.user_pool);
  ApiRouter router(server, state_, scheme);
  install_rest_routes(router);
  if (state_.test_controls) install_test_control_routes(router);
}

qmh::Status ServiceServer::bind_http(const std::string& address, int port) {
  http_ = std::make_unique<httplib::Server>();
  configure(*http_, "http", http_socket_);
  http_port_ = port == 0 ? http_->bind_to_any_port(address)
                         : (http_->bind_to_port(address, port) ? port : -1);
  if (http_port_ < 0)
    return qmh::fail("cannot listen on " + address + ":" + std::to_string(port) + " (HTTP)");
  widen_backlog(http_socket_);
  return qmh::done();
}

qmh::Status ServiceServer::bind_https(const std::string& address, int port, const TlsFiles& files) {
  https_ = std::make_unique<httplib::SSLServer>(files.server_cert.c_str(), files.server_key.c_str());
  if (!https_->is_valid())
    return qmh::fail("cannot load the server certificate " + files.server_cert.string());
  configure(*https_, "https", https_socket_);
  https_port_ = port == 0 ? https_->bind_to_any_port(address)
                          : (https_->bind_to_port(address, port) ? port : -1);
  if (https_port_ < 0)
    return qmh::fail("cannot listen on " + address + ":" + std::to_string(port) + " (HTTPS)");
  widen_backlog(https_socket_);
  return qmh::done();
}

void ServiceServer::run() {
  std::thread secure;
  if (https_) secure = std::thread([this] { https_->listen_after_bind(); });
  if (http_) http_->listen_after_bind();
  if (secure.joinable()) secure.join();
}

void ServiceServer::stop() {
  if (http_) http_->stop();
  if (https_) https_->stop();
}

}  // namespace qmh::service
