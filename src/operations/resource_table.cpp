/*
 * Hands out numbers for shared resources and finds them again, holding the mutex for each access
 * to the map.
 */
#include "operations/resource_table.h"

#include <string>

namespace qmh::operations {

std::uint32_t ResourceTable::add(std::shared_ptr<Resource> resource) {
  std::lock_guard lock(mutex_);
  const auto rid = next_++;
  resources_.emplace(rid, std::move(resource));
  return rid;
}

std::shared_ptr<Resource> ResourceTable::lookup(std::uint32_t rid) const {
  std::lock_guard lock(mutex_);
  auto it = resources_.find(rid);
  return it == resources_.end() ? nullptr : it->second;
}

// An unknown id is ignored here, while `close` reports it.
void ResourceTable::remove(std::uint32_t rid) {
  std::lock_guard lock(mutex_);
  resources_.erase(rid);
}

Status ResourceTable::close(std::uint32_t rid) {
  std::shared_ptr<Resource> resource;
  {
    std::lock_guard lock(mutex_);
    auto it = resources_.find(rid);
    if (it == resources_.end()) return fail(invalid_text(rid));
    // Taken out under the lock but closed after it is released, so a slow close() blocks no other
    // thread and may itself use the table.
    resource = std::move(it->second);
    resources_.erase(it);
  }
  resource->close();
  return done();
}

std::string ResourceTable::invalid_text(std::uint32_t rid) {
  return "resource id " + std::to_string(rid) + " is invalid";
}

}  // namespace qmh::operations
