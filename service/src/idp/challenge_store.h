#pragma once
// Sign-ins in progress, kept in memory: the SRP values between InitiateAuth
// and the password claim (named by the SECRET_BLOCK, used once), and the
// sessions of the new-password challenge. Both expire after a few minutes.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "crypto/bytes.h"
#include "crypto/srp.h"

namespace qmh::service {

struct PasswordChallenge {
  std::string user_id;
  std::string username;
  std::string a_public_hex;
  srp::ServerValues server;
  Bytes verifier;
  std::int64_t expires_at = 0;
};

struct NewPasswordSession {
  std::string user_id;
  std::string username;
  std::int64_t auth_time = 0;
  std::int64_t expires_at = 0;
};

class ChallengeStore {
 public:
  static constexpr std::int64_t kLifetimeSeconds = 300;

  // Returns the SECRET_BLOCK, base64.
  std::string add(PasswordChallenge challenge, std::int64_t now);
  // Removes the challenge whether or not it is still valid: a block is good once.
  std::optional<PasswordChallenge> take(const std::string& secret_block, std::int64_t now);

  // Returns the Session text.
  std::string add(NewPasswordSession session, std::int64_t now);
  std::optional<NewPasswordSession> find(const std::string& session, std::int64_t now);
  void end(const std::string& session);

  void clear();

 private:
  static constexpr std::size_t kMaxEntries = 10000;

  template <typename Map>
  void make_room(Map& map, std::int64_t now);

  std::mutex mutex_;
  std::map<std::string, PasswordChallenge> challenges_;
  std::map<std::string, NewPasswordSession> sessions_;
};

}  // namespace qmh::service
