#pragma once
// A set of rowids that a statement reads as one bound value, in one of two
// ways: as a JSON list whose rowids it looks up one by one,
// `rowid IN (SELECT value FROM json_each(:list))`, the cheaper while they are
// few, or as a set that it tests each row of a walk against,
// `in_rowid_set(rowid, :set)`, the cheaper once they are many.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qmh::service {

class RowidSet {
 public:
  explicit RowidSet(std::vector<std::int64_t> rowids);

  std::size_t size() const { return rowids_.size(); }
  bool empty() const { return rowids_.empty(); }
  // The JSON array of the rowids, ascending, for json_each().
  std::string list() const;
  // The rowids' bytes for in_rowid_set(), bound without a copy: the set
  // outlives every step of the statement.
  void bind_set(SQLite::Statement& statement, const std::string& name) const;

 private:
  std::vector<std::int64_t> rowids_;
};

// Makes in_rowid_set(rowid, set) known to the connection.
void add_rowid_set_function(SQLite::Database& db);

}  // namespace qmh::service
