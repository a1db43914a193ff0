/*
 * Turns a list of rowids into one bound value and gives SQLite the function that tests membership
 * in it. The constructor sorts the rowids, bind_set() passes their raw bytes, and in_rowid_set()
 * searches those bytes, so both sides rely on native 8-byte integers in ascending order.
 */
#include "db/rowid_set.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace qmh::service {
namespace {

constexpr auto kRowid = static_cast<int>(sizeof(std::int64_t));

std::int64_t rowid_at(const unsigned char* rowids, std::size_t index) {
  std::int64_t rowid;
  std::memcpy(&rowid, rowids + index * kRowid, kRowid);  // a blob's bytes need not be aligned
  return rowid;
}

// The set arrives as the bytes of its ascending rowids: a binary search.
void in_rowid_set(sqlite3_context* context, int, sqlite3_value** values) {
  // A NULL or mistyped argument gives 0, not NULL or an error, so such a row counts as outside the
  // set.
  if (sqlite3_value_type(values[0]) != SQLITE_INTEGER || sqlite3_value_type(values[1]) != SQLITE_BLOB) {
    sqlite3_result_int(context, 0);
    return;
  }
  const std::int64_t rowid = sqlite3_value_int64(values[0]);
  const auto* rowids = static_cast<const unsigned char*>(sqlite3_value_blob(values[1]));
  const std::size_t count = static_cast<std::size_t>(sqlite3_value_bytes(values[1])) / kRowid;
  // The answer lies in [low, high]. For 5 in {2, 5, 9}: middle 1 holds 5, so high = 1; middle 0
  // holds 2, so low = 1; the loop stops and position 1 matches.
  std::size_t low = 0, high = count;
  while (low < high) {
    std::size_t middle = low + (high - low) / 2;
    if (rowid_at(rowids, middle) < rowid)
      low = middle + 1;
    else
      high = middle;
  }
  sqlite3_result_int(context, low < count && rowid_at(rowids, low) == rowid);
}

}  // namespace

RowidSet::RowidSet(std::vector<std::int64_t> rowids) : rowids_(std::move(rowids)) {
  std::sort(rowids_.begin(), rowids_.end());
  rowids_.erase(std::unique(rowids_.begin(), rowids_.end()), rowids_.end());
}

std::string RowidSet::list() const {
  std::string text = "[";
  // Only the first rowid finds the text at length 1, so it gets no comma: {7, 3} gives [3,7], an
  // empty set [].
  for (std::int64_t rowid : rowids_) text += (text.size() > 1 ? "," : "") + std::to_string(rowid);
  return text + "]";
}

void RowidSet::bind_set(SQLite::Statement& statement, const std::string& name) const {
  // An empty blob still has to be a blob, not NULL: SQLite takes a null pointer for NULL.
  static const std::int64_t kNone = 0;
  statement.bindNoCopy(name.c_str(), rowids_.empty() ? &kNone : rowids_.data(), static_cast<int>(rowids_.size() * kRowid));
}

void add_rowid_set_function(SQLite::Database& db) {
  int result = sqlite3_create_function_v2(db.getHandle(), "in_rowid_set", 2,
                                          SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                          in_rowid_set, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) throw SQLite::Exception(db.getHandle(), result);
}

}  // namespace qmh::service
