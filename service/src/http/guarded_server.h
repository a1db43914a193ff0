#pragma once
// cpp-httplib's servers with connections served on GuardedStream: a request
// has a deadline for its head and its body and a cap on its body however it
// is framed, a worker waits for a client only in one of a bounded number of
// places, and a body answered before it was read is drained before closing.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "http/guarded_stream.h"

namespace qmh::service {

struct TransportLimits {
  ReadingLimits reading;
  std::chrono::milliseconds idle;
  std::chrono::milliseconds handshake;
  std::size_t waiting_places;
};

// One request on the stream: cpp-httplib's own parsing, routing and answer.
using ProcessRequest = std::function<bool(httplib::Stream& stream, bool last, bool& closed, SSL* ssl)>;

// Serves an accepted socket until it closes, at most max_requests, then closes it.
bool serve_guarded_connection(int socket, SSL_CTX* tls, const TransportLimits& limits, WaitingPlaces& places,
                              std::size_t max_requests, const std::atomic<int>& listening,
                              const ProcessRequest& process);

template <class Base>
class Guarded final : public Base {
 public:
  template <class... Args>
  explicit Guarded(const TransportLimits& limits, Args&&... args)
      : Base(std::forward<Args>(args)...), limits_(limits), places_(limits.waiting_places) {}

 private:
  bool process_and_close_socket(socket_t socket) override {
    SSL_CTX* tls = nullptr;
    if constexpr (std::is_base_of_v<httplib::SSLServer, Base>) tls = this->ssl_context();
    return serve_guarded_connection(
        socket, tls, limits_, places_, this->keep_alive_max_count_, this->svr_sock_,
        [this](httplib::Stream& stream, bool last, bool& closed, SSL* ssl) {
          bool parsed = false;
          bool served = this->process_request(stream, last, closed, [ssl, &parsed](httplib::Request& request) {
            request.ssl = ssl;
            parsed = true;
          });
          // Refused before routing (a bad request line, an unknown method, a bad range): its body,
          // if any, is unread and where it ends unknown, so nothing after it is a request.
          if (!parsed) closed = true;
          return served;
        });
  }

  TransportLimits limits_;
  WaitingPlaces places_;
};

using GuardedHttpServer = Guarded<httplib::Server>;
using GuardedHttpsServer = Guarded<httplib::SSLServer>;

}  // namespace qmh::service
