#include "http/service_server.h"

#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <iostream>
#include <thread>

#include "http/answer_compression.h"
#include "http/connection_drop.h"
#include "http/cors.h"
#include "http/guarded_server.h"
#include "http/request_id.h"
#include "http/worker_pool.h"
#include "idp/identity_provider_routes.h"
#include "rest/api_error.h"
#include "rest/api_router.h"
#include "rest/authentication.h"
#include "rest/domains.h"
#include "test_controls/test_control_routes.h"

namespace qmh::service {
namespace {

using std::chrono::milliseconds;

// A connection holds its worker while it is open, idle ones included: up to
// enough workers that hundreds of idle or slow connections leave room for the
// rest. Workers are made as connections arrive and leave after lingering idle.
constexpr std::size_t kWorkerThreads = 768;
constexpr milliseconds kWorkerLinger(5000);
// Idle connections give their worker back after 5 s; shorter idle times break
// clients that reuse a connection the service has just closed (Node's fetch
// under load). A read that stalls 5 s ends the connection, and so does a head
// not whole within 10 s or a body within 30 s. At most three workers in four
// wait for their clients, idle or slow: the rest serve requests that arrived whole.
constexpr TransportLimits kTransportLimits{
    {milliseconds(5000), milliseconds(10000), milliseconds(30000), milliseconds(250), milliseconds(5000)},
    milliseconds(5000),
    milliseconds(5000),
    kWorkerThreads * 3 / 4};
constexpr std::size_t kRequestsPerConnection = 100;
// A body answered before it was read is read and dropped up to this, so the
// client gets to read the answer; past it the connection just closes.
constexpr std::size_t kMaxDrainedBytes = 16 * 1024 * 1024;
constexpr int kListenBacklog = 512;

bool is_public_storefront(const httplib::Request& request) { return request.path.rfind("/api/v1/public/", 0) == 0; }

// The methods whose body cpp-httplib reads; any other method's body is left on the connection.
bool library_reads_body(const std::string& method) {
  return method == "POST" || method == "PUT" || method == "PATCH" || method == "DELETE" || method == "PRI";
}

bool has_body(const httplib::Request& request) {
  return request.has_header("Transfer-Encoding") ||
         (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
}

// The declared length; nothing for a chunked body, SIZE_MAX for one that is not a number.
std::optional<std::size_t> declared_length(const httplib::Request& request) {
  if (!request.has_header("Content-Length")) return std::nullopt;
  const std::string& declared = request.get_header_value("Content-Length");
  std::size_t length = 0;
  auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
  if (error != std::errc() || end != declared.data() + declared.size()) return SIZE_MAX;
  return length;
}

// From the declared length, before a byte of the body is read.
bool declares_too_large_body(const httplib::Request& request, std::size_t cap) {
  auto length = declared_length(request);
  return length && *length > cap;
}

// An answer given before the body was read: the rest of what the client sends
// is dropped (up to a bound), so it reads the answer instead of a reset.
void answered_before_body(const httplib::Request& request, httplib::Response& response, std::size_t cap) {
  response.set_header("Connection", "close");
  auto length = declared_length(request);
  if (auto* stream = GuardedStream::current())
    stream->drop_unread_body(length ? (*length <= kMaxDrainedBytes ? *length : 0) : cap);
}

// Every body under /api/ but the public storefront's goes to a route that needs a token: none, or a bad one,
// is refused before the body is read.
std::optional<ApiError> refusal_before_body(ServiceState& state, const httplib::Request& request) {
  if (request.path.rfind("/api/", 0) != 0 || is_public_storefront(request) || !has_body(request)) return std::nullopt;
  try {
    auto lease = state.db.lease();
    authenticate(request, state.tokens, state.signed_in_users, *lease, state.clock.now_seconds());
    return std::nullopt;
  } catch (const ApiError& error) {
    return error;
  }
}

bool is_test_control(const httplib::Request& request) {
  return request.path.rfind("/__test__/", 0) == 0;
}

// Marks an answer whose connection ends once the handler is done; never sent.
constexpr const char* kDropAfterHandling = "X-QMH-Drop-After-Handling";
// Carries the milliseconds an answer waits once its handler is done; never sent.
constexpr const char* kDelayAfterHandling = "X-QMH-Delay-After-Handling";

bool is_identity_provider(const httplib::Request& request) {
  return request.path == "/" && request.has_header("X-Amz-Target");
}

httplib::Server::HandlerResponse apply_fault(ServiceState& state, const httplib::Request& request,
                                             httplib::Response& response, std::size_t cap) {
  auto rule = state.faults.take(request, [&state](const httplib::Request& asked) {
    auto lease = state.db.lease();
    return acting_workspace(asked, state.tokens, state.signed_in_users, *lease, state.clock.now_seconds());
  });
  if (!rule) return httplib::Server::HandlerResponse::Unhandled;
  if (rule->delay_after_handling)
    response.set_header(kDelayAfterHandling, std::to_string(rule->delay_ms));
  else if (rule->delay_ms)
    std::this_thread::sleep_for(std::chrono::milliseconds(rule->delay_ms));
  if (rule->drop) {
    drop_connection(request);
    return httplib::Server::HandlerResponse::Handled;
  }
  if (rule->drop_after_handling) {
    response.set_header(kDropAfterHandling, "1");
    return httplib::Server::HandlerResponse::Unhandled;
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
  // Answered before the body is read: on a kept connection that body would be
  // parsed as the next request and refused with 400.
  if (has_body(request)) answered_before_body(request, response, cap);
  return httplib::Server::HandlerResponse::Handled;
}

// cpp-httplib 0.11 listens with a backlog of 5, so a burst of new connections
// (a page opening six at once, the load test) loses SYNs and waits a second
// for the retry. Listening again on the bound socket raises the backlog.
void widen_backlog(int listening_socket) {
  if (listening_socket >= 0) ::listen(listening_socket, kListenBacklog);
}

// The names the app reaches each listener by: the API's host name over
// HTTPS, the bound address (loopback for a wildcard) over plain HTTP.
std::string default_https_url(int port) { return "https://api.qmh.localhost:" + std::to_string(port); }

std::string default_http_url(const std::string& address, int port) {
  bool wildcard = address == "0.0.0.0" || address == "::";
  return "http://" + (wildcard ? std::string("127.0.0.1") : address) + ":" + std::to_string(port);
}

}  // namespace

void ServiceServer::configure_transport(httplib::Server& server, int& listening_socket) {
  server.new_task_queue = [] { return new WorkerPool(kWorkerThreads, kWorkerLinger); };
  server.set_keep_alive_max_count(kRequestsPerConnection);
  // Headers and body leave in separate writes; without this, Nagle's algorithm
  // holds the body back for the client's delayed ACK (about 40 ms a request).
  server.set_tcp_nodelay(true);
  server.set_socket_options([&listening_socket](socket_t socket) {
    // Not the library's SO_REUSEPORT: with it a second stand-in binds the same
    // port and the two share its connections instead of the second failing.
    int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    listening_socket = socket;
  });
}

void ServiceServer::install_routes(httplib::Server& server, const std::string& public_url, BodyCaps& caps) {
  server.set_pre_routing_handler([this, &caps](const httplib::Request& request, httplib::Response& response) {
    std::size_t cap = has_body(request) ? caps.cap_of(request.method, request.path) : kStandardBodyBytes;
    if (declares_too_large_body(request, cap)) {
      send_api_error(response, ApiError(413, "payload_too_large", "The request body is too large."));
      answered_before_body(request, response, cap);
      return httplib::Server::HandlerResponse::Handled;
    }
    // A body nothing reads would be parsed as the next request: it is dropped and the connection ends.
    if (has_body(request) && !library_reads_body(request.method)) answered_before_body(request, response, cap);
    if (request.method == "OPTIONS") {
      answer_preflight(response);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (auto refusal = refusal_before_body(state_, request)) {
      send_api_error(response, *refusal);
      answered_before_body(request, response, cap);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (auto* stream = GuardedStream::current()) stream->body_begins(cap);
    if (state_.test_controls && !is_test_control(request))
      return apply_fault(state_, request, response, cap);
    return httplib::Server::HandlerResponse::Unhandled;
  });
  server.set_post_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (response.has_header(kDelayAfterHandling)) {
      int delay_ms = std::stoi(response.get_header_value(kDelayAfterHandling));
      response.headers.erase(kDelayAfterHandling);
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    }
    if (response.has_header(kDropAfterHandling)) {
      drop_connection(request);
      return;
    }
    response.set_header("X-Request-ID", new_request_id());
    response.set_header("X-Content-Type-Options", "nosniff");
    // List answers say no-cache themselves: kept, and checked again by their ETag.
    if (!response.has_header("Cache-Control")) response.set_header("Cache-Control", "no-store");
    add_cors_headers(response);
    compress_answer(request, response);
  });
  // Unknown routes, and failures that got no body, answer in the REST shape.
  server.set_error_handler(httplib::Server::HandlerWithResponse(
      [](const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    // A body cut short by its cap or its deadline: nothing after it on the connection is a request.
    auto* stream = GuardedStream::current();
    if (stream && stream->must_close()) response.set_header("Connection", "close");
    if (stream && stream->body_over_cap())
      send_api_error(response, ApiError(413, "payload_too_large", "The request body is too large."));
    else if (stream && stream->deadline_passed())
      send_api_error(response, ApiError(408, "request_timeout", "The request did not arrive in time."));
    else if (response.status == 404)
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
  ApiRouter router(server, state_, public_url, caps);
  install_rest_routes(router);
  if (state_.test_controls) install_test_control_routes(router);
  // Past every route's own cap the transport refuses a body by itself.
  server.set_payload_max_length(caps.largest());
}

qmh::Status ServiceServer::bind_http(const std::string& address, int port) {
  http_ = std::make_unique<GuardedHttpServer>(kTransportLimits);
  configure_transport(*http_, http_socket_);
  http_port_ = port == 0 ? http_->bind_to_any_port(address)
                         : (http_->bind_to_port(address, port) ? port : -1);
  if (http_port_ < 0)
    return qmh::fail("cannot listen on " + address + ":" + std::to_string(port) + " (HTTP)");
  widen_backlog(http_socket_);
  http_public_url_ = public_url_.value_or(default_http_url(address, http_port_));
  install_routes(*http_, http_public_url_, http_caps_);
  return qmh::done();
}

qmh::Status ServiceServer::bind_https(const std::string& address, int port, const TlsFiles& files) {
  https_ = std::make_unique<GuardedHttpsServer>(kTransportLimits, files.server_cert.c_str(), files.server_key.c_str());
  if (!https_->is_valid())
    return qmh::fail("cannot load the server certificate " + files.server_cert.string());
  configure_transport(*https_, https_socket_);
  https_port_ = port == 0 ? https_->bind_to_any_port(address)
                          : (https_->bind_to_port(address, port) ? port : -1);
  if (https_port_ < 0)
    return qmh::fail("cannot listen on " + address + ":" + std::to_string(port) + " (HTTPS)");
  widen_backlog(https_socket_);
  https_public_url_ = public_url_.value_or(default_https_url(https_port_));
  install_routes(*https_, https_public_url_, https_caps_);
  return qmh::done();
}

void ServiceServer::run() {
  started_ = true;
  std::thread secure;
  if (https_) secure = std::thread([this] { listen(*https_, https_ended_); });
  if (http_) listen(*http_, http_ended_);
  if (secure.joinable()) secure.join();
}

void ServiceServer::listen(httplib::Server& listener, std::atomic<bool>& ended) {
  if (!stopping_) listener.listen_after_bind();
  ended = true;
}

// The library's stop does nothing before a listener's loop has begun, which on
// a loaded machine can be after a stop signal came: the listener would then
// serve for ever. started_ and stopping_ tell each side what the other did.
void ServiceServer::stop_when_running(httplib::Server& listener, const std::atomic<bool>& ended) {
  while (!ended) {
    if (listener.is_running()) {
      listener.stop();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void ServiceServer::stop() {
  stopping_ = true;
  if (!started_) return;
  if (http_) stop_when_running(*http_, http_ended_);
  if (https_) stop_when_running(*https_, https_ended_);
}

}  // namespace qmh::service
