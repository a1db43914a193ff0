#include "db/prepared_statement.h"

#include <SQLiteCpp/Exception.h>

#include <string>

namespace qmh::service {

PreparedStatement::PreparedStatement(SQLite::Database& db, std::string_view sql) {
  cache_ = Connection::statements_of(db);
  if (cache_) entry_ = cache_->borrow(db, sql);
  if (entry_) {
    statement_ = entry_->statement.get();
  } else {
    own_ = std::make_unique<SQLite::Statement>(db, std::string(sql));
    statement_ = own_.get();
  }
}

PreparedStatement::~PreparedStatement() {
  if (!entry_) return;
  // A failed last step is reported again by reset; the statement itself is fine.
  statement_->tryReset();
  try {
    statement_->clearBindings();
    entry_->in_use = false;
  } catch (const SQLite::Exception&) {
    cache_->discard(*entry_);
  }
}

}  // namespace qmh::service
