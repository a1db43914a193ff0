/*
 * Runs one accepted connection from handshake to close on the calling thread. After the TLS
 * handshake, if there is one, requests go one by one to process over a single GuardedStream until
 * the client, a limit or max_requests ends the loop. The socket is closed here, after a failed
 * handshake too.
 */
#include "http/guarded_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace qmh::service {
namespace {

using Clock = std::chrono::steady_clock;

struct SslDeleter {
  void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using SslHandle = std::unique_ptr<SSL, SslDeleter>;

// The TLS handshake within its time; null when it fails or stalls.
SslHandle accepted_tls(int socket, SSL_CTX* tls, std::chrono::milliseconds within) {
  SslHandle ssl(SSL_new(tls));
  if (!ssl || SSL_set_fd(ssl.get(), socket) != 1) return nullptr;
  // Fixed once for the whole handshake, so a client trickling bytes cannot renew its time.
  auto until = Clock::now() + within;
  for (;;) {
    int result = SSL_accept(ssl.get());
    if (result == 1) return ssl;
    int error = SSL_get_error(ssl.get(), result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return nullptr;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd watched{socket, static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
    if (left <= 0 || ::poll(&watched, 1, static_cast<int>(left)) <= 0) return nullptr;
  }
}

}  // namespace

bool serve_guarded_connection(int socket, SSL_CTX* tls, const TransportLimits& limits, WaitingPlaces& places,
                              std::size_t max_requests, const std::atomic<int>& listening,
                              const ProcessRequest& process) {
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  SslHandle ssl = tls ? accepted_tls(socket, tls, limits.handshake) : nullptr;
  bool served = false;
  if (!tls || ssl) {
    GuardedStream stream(socket, ssl.get(), limits.reading, places);
    for (std::size_t left = max_requests; left > 0 && stream.next_request(limits.idle, listening); --left) {
      bool closed = false;
      served = process(stream, left == 1, closed, ssl.get());
      // Comes before the checks that leave the loop, so an early answer is sent and the client's
      // remaining body read before the socket closes.
      stream.drain_unread_body();
      if (!served || closed || stream.must_close()) break;
    }
    // write() may still hold the last answer, and over TLS it must leave before SSL_shutdown.
    stream.flush();
  }
  if (ssl) SSL_shutdown(ssl.get());
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  return served;
}

}  // namespace qmh::service
