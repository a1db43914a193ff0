#pragma once
// The users behind recently verified ID tokens, with their workspace roles,
// so a page's many requests with one token skip the signature check and the
// lookups. An entry ends with its token's expiry; a change to a user's
// record, groups or memberships must forget() the user once it is committed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "rest/request_context.h"

namespace qmh::service {

struct SignedInUser {
  AuthenticatedUser user;
  std::vector<WorkspaceAccess> memberships;
};

class SignedInUsers {
 public:
  std::optional<SignedInUser> find(const std::string& token, std::int64_t now) const;

  // Taken before the lookups a remember() stores, so a lookup that overlapped
  // a change is not kept.
  std::uint64_t generation() const;
  void remember(const std::string& token, SignedInUser user, std::int64_t expires_at, std::uint64_t generation);

  void forget(const std::string& user_id);
  void clear();

 private:
  static constexpr std::size_t kMaxEntries = 4096;

  struct Entry {
    SignedInUser user;
    std::int64_t expires_at;
  };

  mutable std::shared_mutex mutex_;
  std::uint64_t generation_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace qmh::service
