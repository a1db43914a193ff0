// qmh-service: the local stand-in for the business service and its user pool.
#include <csignal>
#include <iostream>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "clock.h"
#include "crypto/signing_key.h"
#include "crypto/tls_material.h"
#include "db/database.h"
#include "db/sql.h"
#include "http/service_server.h"
#include "options.h"
#include "rest/domains.h"
#include "service_state.h"

using namespace qmh::service;

namespace {

// Connections the pool may open: one per worker of each listener, and spare.
constexpr std::size_t kMaxConnections = 200;

// Returns the exit status 1, so main can report and leave in one statement; a bad command line
// exits with 2 instead.
int fail(const std::string& message) {
  std::cerr << "qmh-service: " << message << "\n";
  return 1;
}

// Schema and samples share one transaction, so the tables are not committed without their samples.
// Seeding happens only when prepare_schema returns true, and the connection goes back when the
// function ends.
void prepare_database(Database& db, const PoolSettings& pool, const Clock& clock) {
  auto connection = db.lease();
  WriteTransaction transaction(*connection);
  if (prepare_schema(*connection))
    seed_samples(*connection, pool, clock.now_seconds());
  transaction.commit();
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) {
    std::cerr << "qmh-service: " << options.error() << "\n" << kUsage;
    return 2;
  }
  // Handled before any data directory, key or database is touched, which is why parse_options lets
  // this mode omit --data-dir.
  if (options->init_tls) {
    auto made = ensure_tls_material(*options->init_tls);
    return made ? 0 : fail(made.error());
  }

  // Every thread started from here on leaves these signals to the waiter below.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // Blocking is also what sigwait needs: an unblocked SIGTERM would take its default action and
  // kill the process before the waiter saw it.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // A client that closes its connection early then causes a write error on that socket and not the
  // end of the process.
  std::signal(SIGPIPE, SIG_IGN);

  try {
    std::error_code ec;
    std::filesystem::create_directories(options->data_dir, ec);
    if (ec) return fail("cannot create " + options->data_dir.string() + ": " + ec.message());
    auto key = load_or_create_signing_key(options->data_dir);
    if (!key) return fail(key.error());

    SystemClock clock;
    Database db(options->data_dir / "service.db", kMaxConnections);
    ServiceState state(db, std::move(*key), clock, options->test_controls);
    // Done before a listener is bound, so no request can meet a database without its tables.
    prepare_database(db, state.pool, clock);

    ServiceServer server(state, options->public_url);
    if (auto bound = server.bind_http(options->bind, options->http_port); !bound)
      return fail(bound.error());
    // The port is read back from the server after binding, since port 0 is accepted and lets the
    // system choose one.
    std::string line = "qmh-service listening http=" + std::to_string(server.http_port());
    if (options->tls_dir) {
      if (auto made = ensure_tls_material(*options->tls_dir); !made) return fail(made.error());
      if (auto bound = server.bind_https(options->bind, options->https_port, TlsFiles(*options->tls_dir));
          !bound)
        return fail(bound.error());
      line += " https=" + std::to_string(server.https_port());
    }

    std::thread waiter([&server, stop_signals] {
      int received = 0;
      sigwait(&stop_signals, &received);
      server.stop();
    });
    // Printed once the listeners are bound, and flushed by endl so that a process waiting on a
    // pipe sees the ports at once.
    std::cout << line << std::endl;
    server.run();
    // run() also returns when a listener fails; wake the waiter so it can end.
    kill(getpid(), SIGTERM);
    // Joined while server still exists, because the waiter holds a reference to it. After a normal
    // stop the extra SIGTERM merely stays pending, as it is blocked here.
    waiter.join();
  } catch (const std::exception& error) {
    return fail(error.what());
  }
  return 0;
}
