/*
 * Two maps under one mutex hold the steps of unfinished sign-ins, each entry under a random text
 * that is handed to the client. Both add methods stamp the expiry and make room before inserting.
 * A challenge is removed by take, while a session survives find until end is called.
 */
#include "idp/challenge_store.h"

#include <algorithm>

namespace qmh::service {

// The caller must hold mutex_. On return the map has fewer than kMaxEntries entries, so one
// insertion keeps it within the limit.
template <typename Map>
void ChallengeStore::make_room(Map& map, std::int64_t now) {
  for (auto it = map.begin(); it != map.end();)
    it = it->second.expires_at <= now ? map.erase(it) : std::next(it);
  // Still full of live entries (a flood of unanswered sign-ins): drop the
  // ones closest to expiry.
  while (map.size() >= kMaxEntries) {
    // All entries get the same lifetime, so the smallest expires_at belongs to the one added
    // earliest.
    auto oldest = std::min_element(map.begin(), map.end(), [](const auto& a, const auto& b) {
      return a.second.expires_at < b.second.expires_at;
    });
    map.erase(oldest);
  }
}

std::string ChallengeStore::add(PasswordChallenge challenge, std::int64_t now) {
  std::string block = base64_encode(random_bytes(64));
  challenge.expires_at = now + kLifetimeSeconds;
  std::lock_guard lock(mutex_);
  make_room(challenges_, now);
  challenges_.emplace(block, std::move(challenge));
  return block;
}

std::optional<PasswordChallenge> ChallengeStore::take(const std::string& secret_block,
                                                      std::int64_t now) {
  std::lock_guard lock(mutex_);
  auto it = challenges_.find(secret_block);
  if (it == challenges_.end()) return std::nullopt;
  PasswordChallenge challenge = std::move(it->second);
  challenges_.erase(it);
  // An entry added at 1000 expires at 1300 and is already refused at 1300.
  if (challenge.expires_at <= now) return std::nullopt;
  return challenge;
}

std::string ChallengeStore::add(NewPasswordSession session, std::int64_t now) {
  std::string text = random_token(48);
  session.expires_at = now + kLifetimeSeconds;
  std::lock_guard lock(mutex_);
  make_room(sessions_, now);
  sessions_.emplace(text, std::move(session));
  return text;
}

// Returns a copy and leaves the entry in place. An expired one is reported as missing and stays
// until make_room sweeps it.
std::optional<NewPasswordSession> ChallengeStore::find(const std::string& session,
                                                       std::int64_t now) {
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(session);
  if (it == sessions_.end() || it->second.expires_at <= now) return std::nullopt;
  return it->second;
}

void ChallengeStore::end(const std::string& session) {
  std::lock_guard lock(mutex_);
  sessions_.erase(session);
}

void ChallengeStore::clear() {
  std::lock_guard lock(mutex_);
  challenges_.clear();
  sessions_.clear();
}

}  // namespace qmh::service
