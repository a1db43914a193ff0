/*
 * Lets code that holds only an SQLite::Database reference reach the statement cache of its
 * connection. Connections enter their address in a process-wide map and leave it on destruction,
 * taking the lock alone while lookups share it. The caches have no lock of their own, so a
 * connection must serve one thread at a time.
 */
#include "db/connection.h"

#include <mutex>
#include <shared_mutex>

namespace qmh::service {
namespace {

// Functions take the plain SQLite::Database, which has no virtual members to
// find the Connection by; the pool's connections are looked up by address.
struct Registry {
  std::shared_mutex mutex;
  std::unordered_map<const SQLite::Database*, StatementCache*> caches;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

Connection::Connection(const std::string& file, int flags, int busy_timeout_ms)
    : SQLite::Database(file, flags, busy_timeout_ms) {
  std::unique_lock lock(registry().mutex);
  registry().caches[this] = &statements_;
}

Connection::~Connection() {
  // Runs before statements_ is destroyed, so no lookup finds a dead cache, even if the address is
  // reused.
  std::unique_lock lock(registry().mutex);
  registry().caches.erase(this);
}

StatementCache* Connection::statements_of(const SQLite::Database& db) {
  std::shared_lock lock(registry().mutex);
  auto it = registry().caches.find(&db);
  return it == registry().caches.end() ? nullptr : it->second;
}

StatementCache::Entry* StatementCache::borrow(SQLite::Database& db, std::string_view sql) {
  auto it = entries_.find(sql);
  if (it == entries_.end()) {
    if (entries_.size() >= kMaxStatements) return nullptr;
    auto statement = std::make_unique<SQLite::Statement>(db, std::string(sql));
    // Map entries keep their address when the table grows, so borrowed pointers survive later
    // inserts.
    it = entries_.emplace(std::string(sql), Entry{std::move(statement), false}).first;
  }
  if (it->second.in_use) return nullptr;
  it->second.in_use = true;
  return &it->second;
}

void StatementCache::discard(Entry& entry) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (&it->second == &entry) {
      entries_.erase(it);
      return;
    }
}

}  // namespace qmh::service
