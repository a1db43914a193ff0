/*
 * Keeps one row per user and action in attempt_counts, holding the window's start, its count and
 * the end of a refusal. Callers ask action_refused before they act, record the attempt with
 * count_attempt and drop the row with clear_attempts. The time is passed in, so one request can
 * use a single value of now throughout.
 */
#include "idp/attempt_limits.h"

#include "db/prepared_statement.h"

namespace qmh::service {
namespace {

const char* action_text(LimitedAction action) {
  switch (action) {
    case LimitedAction::sign_up_code_try:
      return "sign_up_code_try";
    case LimitedAction::reset_code_try:
      return "reset_code_try";
    case LimitedAction::sign_up_code_sent:
      return "sign_up_code_sent";
    case LimitedAction::reset_code_sent:
      return "reset_code_sent";
    case LimitedAction::password_try:
      return "password_try";
  }
  return "unknown";
}

}  // namespace

// A row without a refusal holds NULL, which is never greater than now, so it does not match. At
// refused_until itself the action is open again.
bool action_refused(SQLite::Database& db, const std::string& user_id, LimitedAction action, std::int64_t now) {
  PreparedStatement row(db, "SELECT 1 FROM attempt_counts WHERE user_id = ? AND action = ? AND refused_until > ?");
  row.bind(1, user_id);
  row.bind(2, action_text(action));
  row.bind(3, now);
  return row.executeStep();
}

// With tries at 1000, 1100, 1200, 1300 and 1400 the fifth makes 4 + 1 >= 5 and sets refused_until
// to 2300. A try at 1900 or later finds the window over (1000 + 900 <= 1900), so the count
// restarts at 1 and the CASE without ELSE resets refused_until to NULL.
void count_attempt(SQLite::Database& db, const std::string& user_id, LimitedAction action, std::int64_t now) {
  // SET reads the row as it was, so every CASE sees the old window and count.
  PreparedStatement upsert(db,
                           "INSERT INTO attempt_counts (user_id, action, window_started_at, attempts) "
                           "VALUES (:user, :action, :now, 1) ON CONFLICT (user_id, action) DO UPDATE SET "
                           "attempts = CASE WHEN window_started_at + :window <= :now THEN 1 ELSE attempts + 1 END, "
                           "window_started_at = CASE WHEN window_started_at + :window <= :now THEN :now "
                           "ELSE window_started_at END, "
                           "refused_until = CASE WHEN window_started_at + :window > :now AND attempts + 1 >= :max "
                           "THEN :now + :window END");
  upsert.bind(":user", user_id);
  upsert.bind(":action", action_text(action));
  upsert.bind(":now", now);
  upsert.bind(":window", AttemptLimit::kWindowSeconds);
  upsert.bind(":max", AttemptLimit::kMaxAttempts);
  upsert.exec();
}

void clear_attempts(SQLite::Database& db, const std::string& user_id, LimitedAction action) {
  PreparedStatement del(db, "DELETE FROM attempt_counts WHERE user_id = ? AND action = ?");
  del.bind(1, user_id);
  del.bind(2, action_text(action));
  del.exec();
}

}  // namespace qmh::service
