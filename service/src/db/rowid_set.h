#pragma once
// A set of rowids that a statement reads as one bound value:
// in_rowid_set(rowid, :set) is true when the rowid is in it. A statement
// matched against many rows this way needs neither a parameter per row nor
// the temporary index SQLite builds for IN over a subquery.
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
  const std::vector<std::int64_t>& rowids() const { return rowids_; }  // ascending

  // Bound without a copy: the set outlives every step of the statement.
  void bind(SQLite::Statement& statement, const std::string& name) const;

 private:
  std::vector<std::int64_t> rowids_;
};

// Makes in_rowid_set(rowid, set) known to the connection.
void add_rowid_set_function(SQLite::Database& db);

}  // namespace qmh::service
