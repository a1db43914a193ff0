#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "seams/label_printer.h"

namespace qmh::seams {
namespace {

using namespace std::chrono_literals;

// A print server that takes the connection and never answers: the kernel
// completes the handshake on the listening socket, nobody reads.
class SilentServer {
 public:
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 8);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (const char* old = std::getenv("CUPS_SERVER")) saved_ = old;
    ::setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(port_)).c_str(), 1);
    cupsSetServer(nullptr);
  }
  ~SilentServer() {
    ::close(fd_);
    if (saved_) {
      ::setenv("CUPS_SERVER", saved_->c_str(), 1);
    } else {
      ::unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::optional<std::string> saved_;
};

struct Case {
  const char* name;
  std::function<bool(CupsLabelPrinter&)> call_fails;
};

class HungPrintServerTest : public testing::TestWithParam<Case> {};

TEST_P(HungPrintServerTest, GivesUpAfterItsTimeOut) {
  SilentServer server;
  CupsLabelPrinter printer(500ms);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(GetParam().call_fails(printer));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, HungPrintServerTest,
    testing::Values(Case{"printer_names", [](CupsLabelPrinter& p) { return !p.printer_names().ok(); }},
                    Case{"media_sizes", [](CupsLabelPrinter& p) { return !p.media_sizes("QL-800").ok(); }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qmh::seams
