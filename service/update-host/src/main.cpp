// The local update host: serves the update manifest and signed packages
// over HTTPS for the tests and for trying updates by hand.
#include <signal.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "host_options.h"
#include "update_host_server.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = qmh::update_host::read_host_options(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "qmh-update-host: %s\n%s", error.c_str(), qmh::update_host::kUsage);
    return 2;
  }
  // SIGTERM and SIGINT are taken by a thread of their own, which stops the
  // server; the server's threads never see them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  qmh::update_host::UpdateHostServer server(*options);
  const int port = server.bind();
  if (port < 0) {
    std::fprintf(stderr, "qmh-update-host: cannot listen on %s:%d with the certificate of %s\n",
                 options->bind.c_str(), options->port, options->tls_dir.c_str());
    return 1;
  }
  std::printf("qmh-update-host listening port=%d\n", port);
  std::fflush(stdout);
  std::thread stopper([&server, signals] {
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
  });
  server.serve();
  stopper.join();
  return 0;
}
