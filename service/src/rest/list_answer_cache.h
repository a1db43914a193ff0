#pragma once
// List answers as they were built, each under the request it answers and the
// list version it was built at, with its compressed forms once asked for.
// Bounded in bytes: the least recently read go first.
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "http/answer_compression.h"

namespace qmh::service {

struct BuiltList {
  std::string version;
  std::shared_ptr<const std::string> identity;
  std::shared_ptr<const std::string> brotli;
  std::shared_ptr<const std::string> gzip;

  std::shared_ptr<const std::string> in(std::optional<AnswerEncoding> encoding) const;
  std::size_t bytes() const;
};

class ListAnswerCache {
 public:
  explicit ListAnswerCache(std::size_t budget_bytes) : budget_(budget_bytes) {}

  // What was built for the key at this version; nothing once the version moved on.
  std::optional<BuiltList> find(const std::string& key, const std::string& version);
  // Replaces what the key held; an answer larger than a quarter of the budget is not kept.
  void keep(const std::string& key, BuiltList built);

 private:
  struct Entry {
    std::string key;
    BuiltList built;
  };
  void forget(std::list<Entry>::iterator entry);

  const std::size_t budget_;
  std::mutex mutex_;
  std::size_t held_ = 0;
  std::list<Entry> recent_;  // most recently read first
  std::unordered_map<std::string, std::list<Entry>::iterator> by_key_;
};

}  // namespace qmh::service
