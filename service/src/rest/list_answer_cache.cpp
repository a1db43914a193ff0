/*
 * Keeps built answers in a list ordered by last reading, with a map from each key to its list
 * node. One mutex guards both, together with the byte count held_. find and keep take the lock and
 * drop entries through forget, which takes none itself and so must be called with the lock held.
 */
#include "rest/list_answer_cache.h"

namespace qmh::service {
namespace {

std::size_t size_of(const std::shared_ptr<const std::string>& body) { return body ? body->size() : 0; }

}  // namespace

std::shared_ptr<const std::string> BuiltList::in(std::optional<AnswerEncoding> encoding) const {
  if (!encoding) return identity;
  return *encoding == AnswerEncoding::brotli ? brotli : gzip;
}

std::size_t BuiltList::bytes() const { return size_of(identity) + size_of(brotli) + size_of(gzip); }

std::optional<BuiltList> ListAnswerCache::find(const std::string& key, const std::string& version) {
  std::lock_guard lock(mutex_);
  auto found = by_key_.find(key);
  if (found == by_key_.end()) return std::nullopt;
  if (found->second->built.version != version) {
    forget(found->second);
    return std::nullopt;
  }
  // splice moves the node without copying it, so the iterator in by_key_ stays valid.
  recent_.splice(recent_.begin(), recent_, found->second);
  return found->second->built;
}

void ListAnswerCache::keep(const std::string& key, BuiltList built) {
  std::lock_guard lock(mutex_);
  if (auto found = by_key_.find(key); found != by_key_.end()) forget(found->second);
  std::size_t bytes = built.bytes();
  // The old entry is already gone here, so a refused answer leaves its key empty. With a budget of
  // 1000 bytes, 250 is kept and 251 is not.
  if (bytes > budget_ / 4) return;
  while (held_ + bytes > budget_ && !recent_.empty()) forget(std::prev(recent_.end()));
  recent_.push_front({key, std::move(built)});
  by_key_[key] = recent_.begin();
  held_ += bytes;
}

void ListAnswerCache::forget(std::list<Entry>::iterator entry) {
  // The count and the map erase still read the entry, so the list node goes last.
  held_ -= entry->built.bytes();
  by_key_.erase(entry->key);
  recent_.erase(entry);
}

}  // namespace qmh::service
