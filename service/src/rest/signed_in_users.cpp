/*
 * Caches users by token behind a shared mutex: lookups can run side by side, while changes take it
 * exclusively. A caller reads generation(), does its own lookups and passes the number to
 * remember(), which drops the result if forget() or clear() has raised it since.
 */
#include "rest/signed_in_users.h"

#include <mutex>

namespace qmh::service {

std::optional<SignedInUser> SignedInUsers::find(const std::string& token, std::int64_t now) const {
  std::shared_lock lock(mutex_);
  auto it = entries_.find(token);
  if (it == entries_.end() || it->second.expires_at <= now) return std::nullopt;
  return it->second.user;
}

std::uint64_t SignedInUsers::generation() const {
  std::shared_lock lock(mutex_);
  return generation_;
}

void SignedInUsers::remember(const std::string& token, SignedInUser user, std::int64_t expires_at,
                             std::uint64_t generation) {
  std::unique_lock lock(mutex_);
  if (generation != generation_) return;
  // A full cache is emptied whole, so later requests must look their users up again.
  if (entries_.size() >= kMaxEntries) entries_.clear();
  entries_.insert_or_assign(token, Entry{std::move(user), expires_at});
}

void SignedInUsers::forget(const std::string& user_id) {
  std::unique_lock lock(mutex_);
  ++generation_;
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.user.user.id == user_id; });
}

void SignedInUsers::clear() {
  std::unique_lock lock(mutex_);
  ++generation_;
  entries_.clear();
}

}  // namespace qmh::service
