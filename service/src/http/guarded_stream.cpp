/*
 * Moves a connection's bytes between the socket, plain or TLS, and cpp-httplib through a read
 * buffer and a store of unsent output. next_request starts the head's deadline and body_begins
 * replaces it with the body's; fill, the one place that receives, enforces whichever is set.
 * Output waits in unsent_ until it would grow too large, the buffer needs filling, the next
 * request is awaited or the owner flushes. A stream belongs to one thread, whose current() finds
 * it.
 */
#include "http/guarded_stream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qmh::service {
namespace {

using Clock = std::chrono::steady_clock;

thread_local GuardedStream* current_stream = nullptr;

// Answers are kept until this much is waiting, or the connection reads or ends.
constexpr std::size_t kMaxUnsentBytes = 64 * 1024;

// A chunked body's sizes and line ends count against its cap as well; this much of them is not held against it.
constexpr std::size_t kFramingAllowance = 64 * 1024;

// A moment already past becomes a zero timeout, so passing now() only asks for the present state.
// After a signal the time left is worked out again, not restarted.
bool poll_once(int socket, short events, Clock::time_point until) {
  pollfd watched{socket, events, 0};
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    int ready = ::poll(&watched, 1, static_cast<int>(std::max<long long>(left, 0)));
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return true;  // the next read or write reports the failure
  }
}

void address_of(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? getpeername(socket, raw, &size) : getsockname(socket, raw, &size)) != 0) return;
  char host[NI_MAXHOST] = {}, service[NI_MAXSERV] = {};
  if (getnameinfo(raw, size, host, sizeof host, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0) return;
  ip = host;
  port = std::atoi(service);
}

}  // namespace

GuardedStream::GuardedStream(int socket, SSL* ssl, const ReadingLimits& limits, WaitingPlaces& places)
    : socket_(socket), ssl_(ssl), limits_(limits), places_(places) {
  current_stream = this;
}

GuardedStream::~GuardedStream() { current_stream = nullptr; }

GuardedStream* GuardedStream::current() { return current_stream; }

GuardedStream::Wait GuardedStream::wait_for(short events, Clock::time_point until) const {
  // The first wait, up to the grace, is free; only a slower client costs a place. With a grace of
  // 250 ms and 5 s to go, the place is held for about 4.75 s at most.
  if (poll_once(socket_, events, std::min(until, Clock::now() + limits_.grace))) return Wait::ready;
  if (Clock::now() >= until) return Wait::timed_out;
  if (!places_.take()) return Wait::no_place;
  bool ready = poll_once(socket_, events, until);
  places_.give_back();
  return ready ? Wait::ready : Wait::timed_out;
}

bool GuardedStream::next_request(std::chrono::milliseconds idle, const std::atomic<int>& listening) {
  in_body_ = false;
  body_read_ = 0;
  unread_body_ = 0;
  if (!flush() || listening.load() == INVALID_SOCKET) return false;
  // Bytes already buffered here or decrypted inside OpenSSL do not show in poll(), so a request
  // sent along with the previous one would be missed.
  bool buffered = begin_ < end_ || (ssl_ && SSL_pending(ssl_) > 0);
  if (!buffered && wait_for(POLLIN, Clock::now() + idle) != Wait::ready) return false;
  deadline_ = Clock::now() + limits_.whole_head;
  return true;
}

void GuardedStream::body_begins(std::size_t cap) {
  in_body_ = true;
  body_cap_ = cap + kFramingAllowance;
  body_read_ = 0;
  deadline_ = Clock::now() + limits_.whole_body;
}

void GuardedStream::drain_unread_body() {
  if (unread_body_ == 0 || !flush()) return;
  std::size_t left = unread_body_;
  unread_body_ = 0;
  in_body_ = false;
  deadline_ = Clock::now() + limits_.whole_body;
  while (left > 0) {
    if (begin_ == end_ && !fill()) return;
    std::size_t dropped = std::min(left, end_ - begin_);
    begin_ += dropped;
    left -= dropped;
  }
}

bool GuardedStream::fill() {
  begin_ = end_ = 0;
  // The client may be waiting for kept output before it sends more; blocking first would stall
  // both.
  if (!flush()) return false;
  for (;;) {
    short wanted = POLLIN;
    if (ssl_) {
      int got = SSL_read(ssl_, buffer_.data(), static_cast<int>(buffer_.size()));
      if (got > 0) {
        end_ = static_cast<std::size_t>(got);
        return true;
      }
      int error = SSL_get_error(ssl_, got);
      if (error == SSL_ERROR_WANT_WRITE)
        wanted = POLLOUT;
      else if (error != SSL_ERROR_WANT_READ)
        return false;
    } else {
      ssize_t got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
      if (got > 0) {
        end_ = static_cast<std::size_t>(got);
        return true;
      }
      if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return false;
    }
    // A client sending a byte every few seconds passes each between_bytes wait but still meets
    // deadline_. Finding no waiting place counts as late too.
    if (Clock::now() >= deadline_ ||
        wait_for(wanted, std::min(deadline_, Clock::now() + limits_.between_bytes)) != Wait::ready) {
      deadline_passed_ = true;
      return false;
    }
  }
}

bool GuardedStream::is_readable() const {
  return begin_ < end_ || (ssl_ && SSL_pending(ssl_) > 0) || poll_once(socket_, POLLIN, Clock::now());
}

bool GuardedStream::is_writable() const {
  return poll_once(socket_, POLLOUT, Clock::now() + limits_.write_stall);
}

ssize_t GuardedStream::read(char* ptr, std::size_t size) {
  if (begin_ == end_ && !fill()) return -1;
  std::size_t count = std::min(size, end_ - begin_);
  if (in_body_) {
    // Checked before copying: a cap of 100 becomes 65636 with the framing allowance, so after
    // 65000 bytes a read of 1000 is refused whole.
    if (body_read_ + count > body_cap_) {
      over_cap_ = true;
      return -1;
    }
    body_read_ += count;
  }
  std::memcpy(ptr, buffer_.data() + begin_, count);
  begin_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t GuardedStream::write(const char* ptr, std::size_t size) {
  if (unsent_.size() + size > kMaxUnsentBytes && !flush()) return -1;
  // The flush above has run for such a size, so sending directly keeps the order.
  if (size > kMaxUnsentBytes) return send_some(ptr, size);
  unsent_.append(ptr, size);
  return static_cast<ssize_t>(size);
}

bool GuardedStream::flush() {
  std::size_t at = 0;
  while (at < unsent_.size()) {
    ssize_t sent = send_some(unsent_.data() + at, unsent_.size() - at);
    if (sent <= 0) {
      unsent_.clear();
      return false;
    }
    at += static_cast<std::size_t>(sent);
  }
  unsent_.clear();
  return true;
}

ssize_t GuardedStream::send_some(const char* ptr, std::size_t size) {
  for (;;) {
    short wanted = POLLOUT;
    if (ssl_) {
      // SSL_write takes an int length, so a larger piece goes out in parts. A retry repeats the
      // same pointer and size, as OpenSSL requires by default.
      int sent = SSL_write(ssl_, ptr, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
      if (sent > 0) return sent;
      int error = SSL_get_error(ssl_, sent);
      if (error == SSL_ERROR_WANT_READ)
        wanted = POLLIN;
      else if (error != SSL_ERROR_WANT_WRITE)
        return -1;
    } else {
      // With MSG_NOSIGNAL a client that has gone gives an error here instead of a SIGPIPE that
      // could end the process.
      ssize_t sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
      if (sent >= 0) return sent;
      if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
    }
    // Bounds each stall, not the whole answer.
    if (!poll_once(socket_, wanted, Clock::now() + limits_.write_stall)) return -1;
  }
}

void GuardedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  // Port -1 marks an address not looked up yet; a failed lookup leaves it so, and the next call
  // tries again.
  if (remote_.port < 0) address_of(socket_, true, remote_.ip, remote_.port);
  ip = remote_.ip;
  port = remote_.port;
}

void GuardedStream::get_local_ip_and_port(std::string& ip, int& port) const {
  if (local_.port < 0) address_of(socket_, false, local_.ip, local_.port);
  ip = local_.ip;
  port = local_.port;
}

}  // namespace qmh::service
