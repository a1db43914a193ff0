/*
 * Checks that CupsLabelPrinter returns an error in bounded time when the print server misbehaves.
 * PrintServerSocket opens a loopback port and points libcups at it through CUPS_SERVER. The same
 * three calls then run against a server that never answers and one that trickles bytes without
 * end; an address where nobody listens is tried last. The environment and the libcups setting are
 * shared state, so the server object must be made before the printer is used and outlive its
 * calls.
 */
#include <arpa/inet.h>
#include <cairo.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include "core/unique_fd.h"
#include "seams/label_printer.h"

namespace qmh::seams {
namespace {

using namespace std::chrono_literals;

// A socket listening on 127.0.0.1, with libcups pointed at it for the
// test's length.
class PrintServerSocket {
 public:
  // The address is zeroed, so the port is 0 and the kernel picks a free one; getsockname then
  // tells which.
  PrintServerSocket() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_.get(), 8);
    // getsockname reads this as the room available and writes the real length back.
    socklen_t length = sizeof address;
    ::getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (const char* old = std::getenv("CUPS_SERVER")) saved_ = old;
    ::setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(port_)).c_str(), 1);
    // Null drops the server name libcups has remembered, so that it takes CUPS_SERVER from the
    // environment again.
    cupsSetServer(nullptr);
  }
  ~PrintServerSocket() {
    if (saved_) {
      ::setenv("CUPS_SERVER", saved_->c_str(), 1);
    } else {
      ::unsetenv("CUPS_SERVER");
    }
    // Has to follow the change of the environment, or libcups could go on with this test's
    // address.
    cupsSetServer(nullptr);
  }
  int fd() const { return fd_.get(); }
  // Stays known after close, so a test can still name the port in the text it expects.
  int port() const { return port_; }
  // Nobody listens on the port any more.
  void close() { fd_.reset(); }

 private:
  UniqueFd fd_;
  int port_ = 0;
  std::optional<std::string> saved_;
};

// Takes each connection and sends an answer's header lines a few bytes at
// a time, never ending them: no wait for the next bytes ever runs out.
class TricklingServer {
 public:
  // The thread starts in this initializer and uses socket_ and stop_ straight away, so both must
  // be declared before sender_.
  TricklingServer()
      : sender_([this] {
          std::vector<UniqueFd> clients;
          const std::string line = "HTTP/1.1 200 OK\r\n";
          std::size_t at = 0;
          while (!stop_) {
            // Waits at most 50 ms for a new connection, which also paces the sending: a client
            // normally gets its next byte well within a 500 ms wait.
            pollfd ready{socket_.fd(), POLLIN, 0};
            if (::poll(&ready, 1, 50) > 0) clients.emplace_back(::accept4(socket_.fd(), nullptr, nullptr, SOCK_CLOEXEC));
            // One byte goes to each client, starting over at the line's end, so the blank line
            // that closes the headers never comes. MSG_NOSIGNAL keeps a client that hung up from
            // killing the process with SIGPIPE; the failed send is ignored.
            for (const UniqueFd& client : clients) ::send(client.get(), &line[at % line.size()], 1, MSG_NOSIGNAL);
            ++at;
          }
        }) {}
  ~TricklingServer() {
    // The loop sees this after at most one poll, and the join must come before the socket and the
    // flag are destroyed.
    stop_ = true;
    sender_.join();
  }

 private:
  PrintServerSocket socket_;
  std::atomic<bool> stop_ = false;
  std::thread sender_;
};

// Builds a valid PNG in memory, so that print_png gets a real image and needs no file.
std::string one_pixel_png() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  std::string png;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* into, const unsigned char* data, unsigned int length) {
        // Cairo may hand the data over in several pieces, so each is appended.
        static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(surface);
  return png;
}

struct Case {
  const char* name;
  // True when the call came back with an error, which is what these tests want.
  std::function<bool(CupsLabelPrinter&)> call_fails;
};

const Case kCalls[] = {
    {"printer_names", [](CupsLabelPrinter& p) { return !p.printer_names().ok(); }},
    {"media_sizes", [](CupsLabelPrinter& p) { return !p.media_sizes("QL-800").ok(); }},
    {"print_png", [](CupsLabelPrinter& p) {
       return !p.print_png("QL-800", {"62x29mm", 244, 114}, {"label.png", one_pixel_png()}).ok();
     }},
};

std::string case_name(const testing::TestParamInfo<Case>& info) { return info.param.name; }

class HungPrintServerTest : public testing::TestWithParam<Case> {};

TEST_P(HungPrintServerTest, GivesUpAfterItsTimeOut) {
  // The kernel completes connections for a listening socket up to its backlog, so connecting
  // succeeds and it is the answer that never comes.
  PrintServerSocket server;  // listening, never accepting
  CupsLabelPrinter printer(500ms);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(GetParam().call_fails(printer));
  // Far above the 500 ms time-out, to allow for slow machines and repeated waits, yet it still
  // catches a call that hangs.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

INSTANTIATE_TEST_SUITE_P(Calls, HungPrintServerTest, testing::ValuesIn(kCalls), case_name);

class TricklingPrintServerTest : public testing::TestWithParam<Case> {};

TEST_P(TricklingPrintServerTest, EndsTheCallAtItsLimit) {
  TricklingServer server;
  // The first value bounds a single wait and the second the whole call. With bytes arriving about
  // every 50 ms the first would not run out, so the 1 s limit has to end the call.
  CupsLabelPrinter printer(500ms, 1s);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(GetParam().call_fails(printer));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

INSTANTIATE_TEST_SUITE_P(Calls, TricklingPrintServerTest, testing::ValuesIn(kCalls), case_name);

// Nobody listens at the address: the text names it, port and all.
TEST(AbsentPrintServer, IsNamedWithItsAddressAndPort) {
  PrintServerSocket server;
  // Closing frees the port while CUPS_SERVER still names it, so the connection is refused.
  server.close();
  CupsLabelPrinter printer(500ms);
  const std::string expected = "the print server 127.0.0.1:" + std::to_string(server.port()) + " does not answer";
  const Result<std::vector<std::string>> names = printer.printer_names();
  ASSERT_FALSE(names.ok());
  EXPECT_EQ(names.error(), expected);
  const Result<std::vector<MediaSize>> sizes = printer.media_sizes("QL-800");
  ASSERT_FALSE(sizes.ok());
  EXPECT_EQ(sizes.error(), expected);
}

}  // namespace
}  // namespace qmh::seams
