#include "db/database.h"

#include <sqlite3.h>

#include <mutex>

#include "db/rowid_set.h"

namespace qmh::service {
namespace {

// SQLite counts its memory under one global mutex by default, which every
// statement's preparation takes: with many connections busy at once that
// mutex, not the work, sets the pace. The counts are never read here.
void turn_off_memory_statistics() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

}  // namespace

Database::Lease::~Lease() {
  if (connection_) owner_->give_back(std::move(connection_));
}

Database::Database(std::filesystem::path file, std::size_t max_connections)
    : file_(std::move(file)), max_connections_(max_connections) {
  turn_off_memory_statistics();
  // The first connection sets WAL, which the file then keeps.
  auto first = open_connection();
  first->exec("PRAGMA journal_mode = WAL");
  idle_.push_back(std::move(first));
  open_ = 1;
}

std::unique_ptr<Connection> Database::open_connection() const {
  auto connection = std::make_unique<Connection>(
      file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, 10000);
  // WAL with NORMAL keeps every committed transaction across a killed process;
  // only a power cut may lose the last ones.
  connection->exec("PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
  // Pages are read through one shared mapping of the file instead of a read
  // call per page into each connection's own small cache.
  connection->exec("PRAGMA mmap_size = 268435456");
  add_rowid_set_function(*connection);
  return connection;
}

Database::Lease Database::lease() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(connection));
    }
    if (open_ < max_connections_) {
      ++open_;
      lock.unlock();
      try {
        return Lease(*this, open_connection());
      } catch (...) {
        std::lock_guard relock(mutex_);
        --open_;
        throw;
      }
    }
    returned_.wait(lock);
  }
}

void Database::give_back(std::unique_ptr<Connection> connection) {
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
  }
  returned_.notify_one();
}

}  // namespace qmh::service
