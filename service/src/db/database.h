#pragma once
// The service's SQLite file in WAL mode and a pool of connections to it: each
// request leases one connection for its whole run and gives it back after.
// Every value reaches SQLite through a bound parameter (see sql.h); each
// connection keeps its prepared statements (prepared_statement.h).
#include <SQLiteCpp/Database.h>

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "db/connection.h"

namespace qmh::service {

class Database {
 public:
  class Lease {
   public:
    Lease(Database& owner, std::unique_ptr<Connection> connection)
        : owner_(&owner), connection_(std::move(connection)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    SQLite::Database& operator*() const { return *connection_; }
    SQLite::Database* operator->() const { return connection_.get(); }

   private:
    Database* owner_;
    std::unique_ptr<Connection> connection_;
  };

  Database(std::filesystem::path file, std::size_t max_connections);
  Lease lease();
  const std::filesystem::path& file() const { return file_; }

 private:
  std::unique_ptr<Connection> open_connection() const;
  void give_back(std::unique_ptr<Connection> connection);

  std::filesystem::path file_;
  std::size_t max_connections_;
  std::size_t open_ = 0;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::mutex mutex_;
  std::condition_variable returned_;
};

}  // namespace qmh::service
