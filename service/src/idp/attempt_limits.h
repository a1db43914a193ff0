#pragma once
// Counts of wrong tries and of sent codes per user and action, kept across
// resends: the fifth within a quarter hour refuses the action for the
// quarter hour that follows.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

namespace qmh::service {

enum class LimitedAction { sign_up_code_try, reset_code_try, sign_up_code_sent, reset_code_sent, password_try };

struct AttemptLimit {
  static constexpr int kMaxAttempts = 5;
  static constexpr std::int64_t kWindowSeconds = 15 * 60;
};

bool action_refused(SQLite::Database& db, const std::string& user_id, LimitedAction action, std::int64_t now);

// Counts one attempt in the current window, or starts a new window.
void count_attempt(SQLite::Database& db, const std::string& user_id, LimitedAction action, std::int64_t now);

// After a success the earlier wrong tries no longer count.
void clear_attempts(SQLite::Database& db, const std::string& user_id, LimitedAction action);

}  // namespace qmh::service
