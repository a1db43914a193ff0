#pragma once
// One connection's bytes, read under the request's limits: a few seconds
// between bytes, a bound on the whole head and on the whole body, and the
// body's byte cap whatever its framing. A worker that has to wait for its
// client takes one of a bounded number of waiting places, so requests that
// arrived whole always find workers.
#include <httplib.h>
#include <openssl/ssl.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace qmh::service {

struct ReadingLimits {
  std::chrono::milliseconds between_bytes;
  std::chrono::milliseconds whole_head;
  std::chrono::milliseconds whole_body;
  // A worker waits this long for its client without taking a waiting place.
  std::chrono::milliseconds grace;
  std::chrono::milliseconds write_stall;
};

// The workers that may wait for their clients at once.
class WaitingPlaces {
 public:
  explicit WaitingPlaces(std::size_t count) : free_(static_cast<long>(count)) {}
  bool take() {
    if (free_.fetch_sub(1, std::memory_order_acq_rel) > 0) return true;
    free_.fetch_add(1, std::memory_order_acq_rel);
    return false;
  }
  void give_back() { free_.fetch_add(1, std::memory_order_acq_rel); }

 private:
  std::atomic<long> free_;
};

class GuardedStream final : public httplib::Stream {
 public:
  // The socket is non-blocking; ssl, when given, has finished its handshake.
  GuardedStream(int socket, SSL* ssl, const ReadingLimits& limits, WaitingPlaces& places);
  ~GuardedStream() override;

  // The stream of the connection this thread serves; null outside one.
  static GuardedStream* current();

  // Waits, within the idle time, until the next request begins; its head's clock starts then.
  bool next_request(std::chrono::milliseconds idle, const std::atomic<int>& listening);
  // The head is in: from here the body is read, at most `cap` bytes of it.
  void body_begins(std::size_t cap);
  // Answered before its body was read: the rest, up to `bound` bytes, is read and
  // dropped before the connection closes, so the client stops sending and reads the answer.
  void drop_unread_body(std::size_t bound) {
    unread_body_ = bound;
    answered_early_ = true;
  }
  void drain_unread_body();

  // Sends what write() kept; answers leave in one piece, head and body together.
  bool flush();

  bool body_over_cap() const { return over_cap_; }
  bool deadline_passed() const { return deadline_passed_; }
  // A limit cut the request short, or its body went unread: what follows on the connection is no request.
  bool must_close() const { return over_cap_ || deadline_passed_ || answered_early_; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, std::size_t size) override;
  ssize_t write(const char* ptr, std::size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  enum class Wait { ready, timed_out, no_place, closed };
  // Until the socket has bytes (or room) or `until`, taking a waiting place past the grace.
  Wait wait_for(short events, std::chrono::steady_clock::time_point until) const;
  // Fills the empty buffer; false on a closed, failed or late connection.
  bool fill();
  ssize_t send_some(const char* ptr, std::size_t size);

  int socket_;
  SSL* ssl_;
  const ReadingLimits& limits_;
  WaitingPlaces& places_;
  std::array<char, 16 * 1024> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::string unsent_;
  std::chrono::steady_clock::time_point deadline_;
  bool in_body_ = false;
  std::size_t body_cap_ = 0;
  std::size_t body_read_ = 0;
  std::size_t unread_body_ = 0;
  bool over_cap_ = false;
  bool answered_early_ = false;
  bool deadline_passed_ = false;
  // Both ends, looked up once for the connection's every request.
  struct Endpoint {
    std::string ip;
    int port = -1;
  };
  mutable Endpoint remote_;
  mutable Endpoint local_;
};

}  // namespace qmh::service
