#pragma once
// A connection of the service's pool. It keeps the statements it has
// prepared, so a request runs its SQL without compiling it again.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qmh::service {

class StatementCache {
 public:
  struct Entry {
    std::unique_ptr<SQLite::Statement> statement;
    bool in_use = false;
  };

  // The cached statement for this SQL, marked in use; nullptr when it is in
  // use already (the same SQL run inside its own loop) or the cache is full.
  Entry* borrow(SQLite::Database& db, std::string_view sql);
  // A statement that could not be made ready for reuse is dropped.
  void discard(Entry& entry);

 private:
  // Each route has a handful of fixed texts; the listing's filters combine
  // into more, and past this many they are prepared afresh each time.
  static constexpr std::size_t kMaxStatements = 512;

  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> entries_;
};

class Connection final : public SQLite::Database {
 public:
  Connection(const std::string& file, int flags, int busy_timeout_ms);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The cache of a pool connection; nullptr for any other SQLite::Database.
  static StatementCache* statements_of(const SQLite::Database& db);

 private:
  // Declared after the base, so destroyed first: every statement is
  // finalized before the connection closes.
  StatementCache statements_;
};

}  // namespace qmh::service
