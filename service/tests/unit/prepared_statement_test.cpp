// Statements kept per connection: each use starts afresh, the same text used
// inside its own loop gets a statement of its own, and a connection outside
// the pool still works.
#include "db/prepared_statement.h"

#include <gtest/gtest.h>

#include <vector>

#include "db/database.h"
#include "support/temp_dir.h"

namespace qmh::service {
namespace {

// The tests all run this one text, so a kept statement has every chance to be met again. ORDER BY
// fixes the row order, which lets the results be compared as lists.
constexpr const char* kNumbersFrom = "SELECT n FROM numbers WHERE n >= ? ORDER BY n";

std::vector<int> numbers_from(SQLite::Database& db, int first) {
  PreparedStatement rows(db, kNumbersFrom);
  rows.bind(1, first);
  std::vector<int> found;
  while (rows.executeStep()) found.push_back(rows.getColumn(0).getInt());
  return found;
}

class PreparedStatementTest : public ::testing::Test {
 protected:
  PreparedStatementTest() : db_(dir_.path() / "numbers.db", 1) {
    // This lease ends with the constructor, before a test takes its own.
    auto connection = db_.lease();
    connection->exec("CREATE TABLE numbers (n INTEGER); INSERT INTO numbers VALUES (1), (2), (3);");
  }

  // Declared before db_, so the directory exists when the database opens in it and is removed only
  // after the database has closed.
  testing::TempDir dir_;
  Database db_;
};

TEST_F(PreparedStatementTest, EveryUseStartsFromTheFirstRowWithItsOwnValues) {
  auto connection = db_.lease();
  {
    // Destroyed after one step, with row 2 current and row 3 unread; the next use must not go on
    // from there.
    PreparedStatement left_midway(*connection, kNumbersFrom);
    left_midway.bind(1, 2);
    ASSERT_TRUE(left_midway.executeStep());
  }
  EXPECT_EQ(numbers_from(*connection, 1), (std::vector<int>{1, 2, 3}));
  // SQLite treats an unbound ? as NULL, and n >= NULL holds for no row. Had the 1 bound by the
  // call above survived, the first step would find a row.
  PreparedStatement unbound(*connection, kNumbersFrom);
  EXPECT_FALSE(unbound.executeStep()) << "a value bound by an earlier use was kept";
}

TEST_F(PreparedStatementTest, TheSameTextInsideItsOwnLoopGetsAStatementOfItsOwn) {
  auto connection = db_.lease();
  PreparedStatement outer(*connection, kNumbersFrom);
  outer.bind(1, 1);
  // The outer rows 1, 2 and 3 each start an inner run while the outer one is still open, giving
  // {1, 2, 3}, {2, 3} and {3}. A statement shared by both would lose the outer loop's place.
  std::vector<std::vector<int>> inner;
  while (outer.executeStep()) inner.push_back(numbers_from(*connection, outer.getColumn(0).getInt()));
  EXPECT_EQ(inner, (std::vector<std::vector<int>>{{1, 2, 3}, {2, 3}, {3}}));
}

TEST_F(PreparedStatementTest, WorksOnAConnectionOutsideThePool) {
  SQLite::Database plain((dir_.path() / "numbers.db").string(), SQLite::OPEN_READWRITE);
  EXPECT_EQ(numbers_from(plain, 2), (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace qmh::service
