// The versions the triggers keep: which writes move a workspace's version of
// a table, whatever conflict policy the write states, and which leave it.
// The cache of built answers: found only at the version it was built at,
// and bounded in bytes.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/list_versions.h"
#include "rest/list_answer_cache.h"

namespace qmh::service {
namespace {

// One table of each kind the triggers must handle: items names its workspace itself, item_notes
// reaches it through its parent item, and people has none. The UNIQUE name lets a write conflict
// on something other than the primary key.
constexpr const char* kSchema = R"sql(
CREATE TABLE workspaces (id TEXT PRIMARY KEY, name TEXT);
CREATE TABLE items (id TEXT PRIMARY KEY, workspace_id TEXT NOT NULL REFERENCES workspaces(id), name TEXT UNIQUE);
CREATE TABLE item_notes (item_id TEXT NOT NULL REFERENCES items(id) ON DELETE CASCADE, note TEXT);
CREATE TABLE people (id TEXT PRIMARY KEY, name TEXT);
INSERT INTO workspaces VALUES ('a', 'A'), ('b', 'B');
INSERT INTO items VALUES ('a1', 'a', 'first'), ('b1', 'b', 'second'), ('b2', 'b', 'spare');
INSERT INTO item_notes VALUES ('a1', 'note');
INSERT INTO people VALUES ('p1', 'Pat');
)sql";

class ListVersionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SQLite leaves foreign keys off unless a connection asks for them, and without them the ON
    // DELETE CASCADE case would remove no child rows.
    db_.exec("PRAGMA foreign_keys = ON");
    db_.exec(kSchema);
    // The order matters: the tables come first, then what the migrations add, and last the
    // triggers that are set on those tables.
    for (const char* migration : list_versions_schema().migrations) db_.exec(migration);
    make_list_version_triggers(db_);
  }
  std::string version(const char* workspace, const std::vector<std::string>& tables) {
    return list_version(db_, workspace, tables);
  }
  // GoogleTest makes a new fixture object for each test, so each one starts with its own empty
  // database in memory.
  SQLite::Database db_{":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
};

TEST_F(ListVersionsTest, WritesMoveTheVersionsOfTheirWorkspaceOnly) {
  struct Case {
    const char* name;
    const char* write;
    std::vector<std::string> tables;
    bool moves_a;
    std::optional<bool> moves_b;  // none: either
  };
  // The rows run in order on one database and build on each other. 'third' comes in with a2, so
  // the OR REPLACE of a4 conflicts on the name and replaces a2; a3 is inserted once and ignored
  // the second time. SQLite lets the conflict policy of the outer statement override the one
  // inside a trigger, which is why OR IGNORE and OR REPLACE have rows of their own.
  const Case cases[] = {
      {"an insert", "INSERT INTO items VALUES ('a2', 'a', 'third')", {"items"}, true, false},
      {"an update", "UPDATE items SET name = 'renamed' WHERE id = 'b1'", {"items"}, false, true},
      {"a delete", "DELETE FROM items WHERE id = 'b2'", {"items"}, false, true},
      {"an insert that the write's OR IGNORE would have dropped in the trigger",
       "INSERT OR IGNORE INTO items VALUES ('a3', 'a', 'fourth')", {"items"}, true, false},
      {"an insert OR REPLACE over a row", "INSERT OR REPLACE INTO items VALUES ('a4', 'a', 'third')", {"items"}, true, false},
      {"an ignored insert changes nothing", "INSERT OR IGNORE INTO items VALUES ('a3', 'a', 'x')", {"items"}, false, false},
      {"a child row counts for its parent's workspace", "INSERT INTO item_notes VALUES ('b1', 'more')", {"item_notes"},
       false, true},
      {"a cascade removes child rows of a gone parent", "DELETE FROM items WHERE id = 'a1'", {"item_notes"}, true,
       std::nullopt},
      {"rows of no workspace count for every workspace", "UPDATE people SET name = 'Sam'", {"people"}, true, true},
      {"the workspace row itself", "UPDATE workspaces SET name = 'Alpha' WHERE id = 'a'", {"workspaces"}, true, false},
      {"another table of the same workspace", "INSERT INTO items VALUES ('a5', 'a', 'fifth')", {"item_notes", "people"},
       false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Read anew for each row, because the writes before it have already moved the versions.
    std::string a = version("a", c.tables), b = version("b", c.tables);
    db_.exec(c.write);
    // Versions are compared for being different only; nothing here relies on their form or order.
    EXPECT_EQ(version("a", c.tables) != a, c.moves_a);
    if (c.moves_b) {
      EXPECT_EQ(version("b", c.tables) != b, *c.moves_b);
    }
  }
}

TEST_F(ListVersionsTest, EmptyingAndRefillingATableNeverGivesAnEarlierVersionAgain) {
  std::string before = version("a", {"items"});
  // Workspace a ends with the very row it began with, so a version worked out from the rows alone
  // would repeat and an outdated answer would pass as current.
  db_.exec("DELETE FROM items; INSERT INTO items VALUES ('a1', 'a', 'first')");
  EXPECT_NE(version("a", {"items"}), before);
  // Making the triggers anew must leave them working: the update after it has to move the version
  // again.
  drop_list_version_triggers(db_);
  make_list_version_triggers(db_);
  std::string remade = version("a", {"items"});
  db_.exec("UPDATE items SET name = 'again'");
  EXPECT_NE(version("a", {"items"}), remade);
}

TEST_F(ListVersionsTest, ATableWithoutVersionsIsNamed) {
  EXPECT_NO_THROW(require_versioned_tables(db_, std::vector<std::string>{"items", "people"}));
  // "item" is no table of the schema, and one such name among good ones is enough to throw.
  EXPECT_THROW(require_versioned_tables(db_, std::vector<std::string>{"items", "item"}), std::logic_error);
}

// An answer whose text has exactly the given number of bytes, so the tests can reckon with the
// cache's budget.
BuiltList built(const char* version, std::size_t bytes) {
  return {version, std::make_shared<const std::string>(bytes, 'x'), nullptr, nullptr};
}

TEST(ListAnswerCacheTest, FindsAnAnswerOnlyAtItsVersionAndForgetsTheLeastRecentFirst) {
  ListAnswerCache cache(1000);
  cache.keep("one", built("v1", 200));
  cache.keep("two", built("v1", 200));
  cache.keep("three", built("v1", 200));
  EXPECT_TRUE(cache.find("one", "v1").has_value());
  // Asking for v2 misses and also drops the v1 entry, which frees its 200 bytes; "two" and "three"
  // remain with 400.
  EXPECT_FALSE(cache.find("one", "v2").has_value());
  EXPECT_FALSE(cache.find("one", "v1").has_value()) << "an answer of an earlier version is gone once seen outdated";

  cache.keep("four", built("v1", 250));
  cache.keep("five", built("v1", 250));  // 200 + 200 + 250 + 250 is within 1000
  ASSERT_TRUE(cache.find("two", "v1").has_value());  // read last: "three" is now the least recent
  // 900 + 250 = 1150 is over the budget. Dropping "three" with its 200 brings it to 950, so
  // nothing else has to go.
  cache.keep("six", built("v1", 250));
  EXPECT_FALSE(cache.find("three", "v1").has_value());
  EXPECT_TRUE(cache.find("two", "v1").has_value());
  EXPECT_TRUE(cache.find("six", "v1").has_value());

  // The limit for one answer is 1000 / 4 = 250 bytes: the 250 above were kept, 251 are not.
  cache.keep("huge", built("v1", 251));  // more than a quarter of the budget
  EXPECT_FALSE(cache.find("huge", "v1").has_value());
  // Keeping a key again replaces its entry, so the answer at v1 is gone although it was never seen
  // outdated.
  cache.keep("six", built("v2", 10));
  EXPECT_TRUE(cache.find("six", "v2").has_value());
  EXPECT_FALSE(cache.find("six", "v1").has_value());
}

}  // namespace
}  // namespace qmh::service
