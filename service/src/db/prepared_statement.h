#pragma once
// A statement taken from its connection's cache for one use: bound, stepped,
// then reset and unbound when the handle goes. On a connection that is not
// one of the pool's it is prepared for this use alone.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <memory>
#include <string_view>
#include <utility>

#include "db/connection.h"

namespace qmh::service {

class PreparedStatement {
 public:
  PreparedStatement(SQLite::Database& db, std::string_view sql);
  ~PreparedStatement();
  PreparedStatement(const PreparedStatement&) = delete;
  PreparedStatement& operator=(const PreparedStatement&) = delete;

  template <typename... Args>
  void bind(Args&&... args) {
    statement_->bind(std::forward<Args>(args)...);
  }
  bool executeStep() { return statement_->executeStep(); }
  int exec() { return statement_->exec(); }
  template <typename Key>
  SQLite::Column getColumn(Key key) {
    return statement_->getColumn(key);
  }
  void reset() { statement_->reset(); }
  SQLite::Statement& statement() { return *statement_; }

 private:
  StatementCache* cache_ = nullptr;
  StatementCache::Entry* entry_ = nullptr;
  std::unique_ptr<SQLite::Statement> own_;
  SQLite::Statement* statement_ = nullptr;
};

}  // namespace qmh::service
