// What was written survives a restart, and a process killed in the middle of
// writing leaves a database that opens consistent, with every acknowledged
// write in it.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <SQLiteCpp/Statement.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "seed/sample_data.h"
#include "support/api_client.h"
#include "support/standin_process.h"
#include "support/temp_dir.h"

namespace qmh::service::testing {
namespace {

const std::string kHarbor = std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId;

// Two server processes use one directory in turn. The inner scope ends the first before the second
// opens the same files, and created_id carries the id across.
TEST(Persistence, ARestartKeepsWhatWasWritten) {
  TempDir dir;
  std::string created_id;
  {
    StandInProcess server(dir.path());
    TokenMinter minter(dir.path());
    ApiClient api(server, minter);
    ASSERT_EQ(api.send("PATCH", kHarbor, sample::kOwnerId, nlohmann::json{{"city", "Augusta"}}).status, 200);
    Reply created = api.send("POST", "/api/v1/workspaces", sample::kNoWorkspaceId,
                             nlohmann::json{{"name", "Kept Shop"}, {"slug", "kept-shop"}},
                             {{"Idempotency-Key", "kept-key"}});
    ASSERT_EQ(created.status, 201);
    created_id = created.json()["id"];
    EXPECT_EQ(server.stop(), 0);
  }
  StandInProcess server(dir.path());
  TokenMinter minter(dir.path());  // the same key: tokens from before still hold
  ApiClient api(server, minter);
  EXPECT_EQ(api.get(kHarbor, sample::kOwnerId).json()["city"], "Augusta");
  auto list = api.get("/api/v1/workspaces", sample::kNoWorkspaceId).json();
  // Asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["id"], created_id);
  // The key still answers with the same workspace, and the sample data was not seeded twice.
  EXPECT_EQ(api.send("POST", "/api/v1/workspaces", sample::kNoWorkspaceId,
                     nlohmann::json{{"name", "Kept Shop"}, {"slug", "kept-shop"}},
                     {{"Idempotency-Key", "kept-key"}}).json()["id"], created_id);
  EXPECT_EQ(api.get("/api/v1/locations", sample::kOwnerId).json().size(), 4u);
}

// Six threads create workspaces and patch one shared workspace until the server is killed under
// them. The database file is then checked directly, and again through a fresh server.
TEST(Persistence, AKilledWriterLeavesAConsistentDatabase) {
  TempDir dir;
  // Holds ids whose 201 reached a client. A write committed just before the kill may lack its
  // reply and so be missing here, which is why the last loop checks that these ids are listed and
  // not that the two sets are equal.
  std::set<std::string> acknowledged;
  std::mutex acknowledged_mutex;
  {
    StandInProcess server(dir.path());
    TokenMinter minter(dir.path());
    std::atomic<int> done{0};
    std::atomic<bool> go_on{true};
    std::vector<std::thread> writers;
    for (int w = 0; w < 6; ++w)
      writers.emplace_back([&, w] {
        httplib::Client client("127.0.0.1", server.http_port());
        client.set_read_timeout(5, 0);
        httplib::Headers auth = {{"Authorization", "Bearer " + minter.id_token(sample::kOwnerId)}};
        for (int i = 0; go_on; ++i) {
          // Unique per thread and round: thread 2 in round 5 sends shop-2-5. It serves as name,
          // slug, idempotency key and, in the patch, as the city.
          std::string slug = "shop-" + std::to_string(w) + "-" + std::to_string(i);
          auto headers = auth;
          headers.emplace("Idempotency-Key", slug);
          auto created = client.Post("/api/v1/workspaces", headers,
                                     nlohmann::json{{"name", slug}, {"slug", slug}}.dump(), "application/json");
          // An empty result means the request got no answer, as happens once the process is dead.
          // The thread must leave here, since reading the status would dereference nothing.
          if (!created) break;
          if (created->status == 201) {
            std::lock_guard lock(acknowledged_mutex);
            acknowledged.insert(nlohmann::json::parse(created->body)["id"]);
          }
          auto patched = client.Patch(kHarbor, auth, nlohmann::json{{"city", slug}}.dump(), "application/json");
          if (!patched) break;
          // Counted after both requests, so an id from this round's 201 is already in the set when
          // the main thread sees the count.
          ++done;
        }
      });
    // Bounds the wait on a slow machine. If 60 rounds are not done in 20 seconds, the kill still
    // happens and the size check below decides.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (done < 60 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The kill must come before go_on is cleared. The other way round, the writers could finish
    // their rounds and the process would die idle, not in the middle of writing.
    server.kill_hard();
    go_on = false;
    // The threads hold references to locals of this scope, so they must end before it does. After
    // the joins the set can be read without the mutex.
    for (auto& writer : writers) writer.join();
  }
  ASSERT_GE(acknowledged.size(), 60u);

  {
    // Without OPEN_CREATE a missing file throws instead of passing as a new, empty database. Write
    // access lets SQLite finish recovering from a journal the killed process left.
    SQLite::Database db((dir.path() / "service.db").string(), SQLite::OPEN_READWRITE);
    EXPECT_EQ(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    SQLite::Statement foreign(db, "PRAGMA foreign_key_check");
    EXPECT_FALSE(foreign.executeStep()) << "a row points at nothing in " << foreign.getColumn(0).getString();
    // Every workspace came with exactly one owner, and every stored key names one of them.
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM workspaces w WHERE (SELECT COUNT(*) FROM "
                            "workspace_members m WHERE m.workspace_id = w.id AND m.role = 'owner') <> 1")
                  .getInt(), 0);
    EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM idempotency_keys k WHERE NOT EXISTS (SELECT 1 FROM "
                            "workspaces w WHERE w.id = json_extract(k.response_body, '$.id'))")
                  .getInt(), 0);
  }

  StandInProcess server(dir.path());
  TokenMinter minter(dir.path());
  ApiClient api(server, minter);
  std::set<std::string> listed;
  for (const auto& workspace : api.get("/api/v1/workspaces", sample::kOwnerId).json()) listed.insert(workspace["id"]);
  for (const auto& id : acknowledged) EXPECT_TRUE(listed.count(id)) << id << " was acknowledged but is gone";
}

}  // namespace
}  // namespace qmh::service::testing
