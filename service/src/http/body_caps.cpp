#include "http/body_caps.h"

#include <algorithm>

namespace qmh::service {

void BodyCaps::declare(std::string method, const std::string& pattern, std::size_t bytes) {
  // Routes at the standard cap need no entry: a request matching none gets it.
  if (bytes == kStandardBodyBytes) return;
  entries_.push_back({std::move(method), std::regex(pattern), bytes});
}

std::size_t BodyCaps::cap_of(const std::string& method, const std::string& path) const {
  for (const auto& entry : entries_)
    if (entry.method == method && std::regex_match(path, entry.pattern)) return entry.bytes;
  return kStandardBodyBytes;
}

std::size_t BodyCaps::largest() const {
  std::size_t largest = kStandardBodyBytes;
  for (const auto& entry : entries_) largest = std::max(largest, entry.bytes);
  return largest;
}

}  // namespace qmh::service
