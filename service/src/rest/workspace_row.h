#pragma once
// One row of a workspace by its id: the reads of a single record and the
// checks that a request names a row of its workspace. One statement shape for
// all, so a row of another workspace is answered exactly as one that does not exist.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "rest/api_error.h"

namespace qmh::service {

// A SELECT up to its WHERE, written in code, and the alias of the table that
// holds the row when the SELECT gives it one (or joins others).
struct RowSelect {
  RowSelect(std::string select, std::string_view alias = {}) : select(std::move(select)), alias(alias) {}
  RowSelect(const char* select, std::string_view alias = {}) : RowSelect(std::string(select), alias) {}
  std::string select;
  std::string_view alias;
};

// The SELECT narrowed to one id of one workspace, bound in that order.
std::string workspace_row_sql(const RowSelect& select);

// Steps the SELECT onto the workspace's row `id`: what `read` makes of it,
// or none when the workspace has no such row.
template <typename Read>
auto find_workspace_row(SQLite::Database& db, const RowSelect& select, const std::string& workspace_id,
                        const std::string& id, Read&& read)
    -> std::optional<std::invoke_result_t<Read, SQLite::Statement&>> {
  SQLite::Statement row(db, workspace_row_sql(select));
  row.bind(1, id);
  row.bind(2, workspace_id);
  if (!row.executeStep()) return std::nullopt;
  return std::forward<Read>(read)(row);
}

// What `read` makes of the workspace's row `id`; throws `missing` when it has none.
template <typename Read>
auto read_workspace_row(SQLite::Database& db, const RowSelect& select, const std::string& workspace_id,
                        const std::string& id, const ApiError& missing, Read&& read) {
  auto found = find_workspace_row(db, select, workspace_id, id, std::forward<Read>(read));
  if (!found) throw missing;
  return std::move(*found);
}

// The same with the standard 404 carrying `missing` as its message.
template <typename Read>
auto read_workspace_row(SQLite::Database& db, const RowSelect& select, const std::string& workspace_id,
                        const std::string& id, const std::string& missing, Read&& read) {
  return read_workspace_row(db, select, workspace_id, id, ApiError::not_found(missing), std::forward<Read>(read));
}

// Whether the workspace has a row of `table` (a name written in code) with this id.
bool workspace_has(SQLite::Database& db, std::string_view table, const std::string& workspace_id,
                   const std::string& id);

// The standard 404 with `missing` unless the workspace has that row.
void require_workspace_row(SQLite::Database& db, std::string_view table, const std::string& workspace_id,
                           const std::string& id, const std::string& missing);

}  // namespace qmh::service
