// The server's stop, whenever it comes: a stop signal can arrive before a
// listener's loop has begun (on a loaded machine, soon after the ports are
// reported), and the run must end all the same.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "clock.h"
#include "crypto/signing_key.h"
#include "db/database.h"
#include "http/service_server.h"
#include "service_state.h"
#include "support/build_paths.h"
#include "support/temp_dir.h"

namespace qmh::service::testing {
namespace {

TEST(ServiceServer, AStopBeforeItServesEndsTheRun) {
  TempDir dir;
  auto key = load_or_create_signing_key(dir.path());
  ASSERT_TRUE(key);
  SystemClock clock;
  Database db(dir.path() / "service.db", 2);
  ServiceState state(db, std::move(*key), clock, false);
  ServiceServer server(state, std::nullopt);
  ASSERT_TRUE(server.bind_http("127.0.0.1", 0));
  ASSERT_TRUE(server.bind_https("127.0.0.1", 0, TlsFiles(standin_tls_path())));

  server.stop();
  auto run = std::async(std::launch::async, [&server] { server.run(); });
  bool ended = run.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  // Both listeners serve by now, so a second stop ends them and the test.
  if (!ended) server.stop();
  EXPECT_TRUE(ended) << "the run went on after a stop that came before it";
}

}  // namespace
}  // namespace qmh::service::testing
