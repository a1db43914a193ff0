/*
 * Issues, stores and checks the six-digit codes, keeping the current one in verification_codes and
 * a record of each send in outbox. send_code asks the send limit first, then writes the code to
 * both tables; check_code asks the try limit first, then compares and removes the code once it is
 * used, expired or voided. Sends and tries have separate counters for each purpose, chosen by the
 * small mapping functions. Several writes belong to one call, so they stay together only inside a
 * caller's transaction.
 */
#include "idp/verification_codes.h"

#include "clock.h"
#include "crypto/bytes.h"
#include "db/prepared_statement.h"
#include "idp/attempt_limits.h"
#include "text/utf8.h"

namespace qmh::service {
namespace {

// This text is stored and is part of the lookup for a code, so changing it would leave codes
// already issued unfindable.
const char* purpose_text(CodePurpose purpose) {
  return purpose == CodePurpose::sign_up ? "sign_up" : "forgot_password";
}

std::int64_t lifetime_of(CodePurpose purpose) {
  return purpose == CodePurpose::sign_up ? 24 * 3600 : 3600;
}

LimitedAction tries_of(CodePurpose purpose) {
  return purpose == CodePurpose::sign_up ? LimitedAction::sign_up_code_try : LimitedAction::reset_code_try;
}

LimitedAction sends_of(CodePurpose purpose) {
  return purpose == CodePurpose::sign_up ? LimitedAction::sign_up_code_sent : LimitedAction::reset_code_sent;
}

std::string six_digits() {
  // Rejection sampling keeps every code equally likely.
  for (;;) {
    Bytes b = random_bytes(4);
    std::uint32_t value = (std::uint32_t{b[0]} << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    // 4294000000 is 4294 times 1000000, the largest multiple of a million that fits in 32 bits.
    // Keeping the 967296 values from there up would make the codes 000000 to 967295 slightly more
    // likely than the rest.
    if (value >= 4294000000u) continue;
    std::string digits = std::to_string(value % 1000000);
    // Restores leading zeros: a value of 1000042 leaves 42, which becomes "000042".
    return std::string(6 - digits.size(), '0') + digits;
  }
}

void remove_code(SQLite::Database& db, const std::string& user_id, CodePurpose purpose) {
  PreparedStatement del(db, "DELETE FROM verification_codes WHERE user_id = ? AND purpose = ?");
  del.bind(1, user_id);
  del.bind(2, purpose_text(purpose));
  del.exec();
}

}  // namespace

bool send_code(SQLite::Database& db, const std::string& user_id, const std::string& email, CodePurpose purpose,
               std::int64_t now) {
  if (action_refused(db, user_id, sends_of(purpose), now)) return false;
  // Counted before the code is made, so resending uses up the allowance whether or not a code is
  // ever tried.
  count_attempt(db, user_id, sends_of(purpose), now);
  std::string code = six_digits();
  PreparedStatement store(db,
                          "INSERT OR REPLACE INTO verification_codes (user_id, purpose, code, expires_at) "
                          "VALUES (?, ?, ?, ?)");
  store.bind(1, user_id);
  store.bind(2, purpose_text(purpose));
  store.bind(3, code);
  store.bind(4, now + lifetime_of(purpose));
  store.exec();
  PreparedStatement send(db,
                         "INSERT INTO outbox (user_id, destination, purpose, code, sent_at) "
                         "VALUES (?, ?, ?, ?, ?)");
  send.bind(1, user_id);
  send.bind(2, email);
  send.bind(3, purpose_text(purpose));
  send.bind(4, code);
  send.bind(5, iso_utc(now));
  send.exec();
  return true;
}

CodeCheck check_code(SQLite::Database& db, const std::string& user_id, CodePurpose purpose,
                     const std::string& code, std::int64_t now) {
  // Refused before the code is looked at, so the right code tells nothing either.
  if (action_refused(db, user_id, tries_of(purpose), now)) return CodeCheck::attempts_exhausted;
  PreparedStatement row(db, "SELECT code, expires_at FROM verification_codes WHERE user_id = ? AND purpose = ?");
  row.bind(1, user_id);
  row.bind(2, purpose_text(purpose));
  std::optional<std::string> expected;
  std::int64_t expires_at = 0;
  if (row.executeStep()) {
    expected = row.getColumn(0).getString();
    expires_at = row.getColumn(1).getInt64();
  }
  // Ends the read before the same table is written below; both values have been copied out
  // already.
  row.reset();

  // The expiry second itself is too late: a sign-up code sent at 1000 expires at 87400 and is last
  // accepted at 87399. An expired code is removed without counting as a wrong try.
  if (expected && expires_at <= now) {
    remove_code(db, user_id, purpose);
    return CodeCheck::expired;
  }
  // The comparison takes constant time, so its duration does not show how many leading digits were
  // right.
  if (expected && constant_time_equal(bytes_of(code), bytes_of(*expected))) {
    remove_code(db, user_id, purpose);
    clear_attempts(db, user_id, tries_of(purpose));
    return CodeCheck::ok;
  }
  // Also reached when no code is stored. That counts as a wrong try and gives the same answer, so
  // the caller cannot tell the two cases apart.
  count_attempt(db, user_id, tries_of(purpose), now);
  // The try that starts the refusal also voids the code: after the wait a new one is needed.
  if (action_refused(db, user_id, tries_of(purpose), now)) remove_code(db, user_id, purpose);
  return CodeCheck::mismatch;
}

nlohmann::json code_delivery_details(const std::string& email) {
  // Without an "@", or with nothing before or after it, as in "jo@", there is no character to show
  // on one side and the whole address becomes "***".
  auto at = email.find('@');
  std::string masked = at == std::string::npos || at == 0 || at + 1 >= email.size()
                           ? std::string("***")
                           : std::string(first_character(email)) + "***@" +
                                 std::string(first_character(std::string_view(email).substr(at + 1))) + "***";
  return {{"Destination", masked}, {"DeliveryMedium", "EMAIL"}, {"AttributeName", "email"}};
}

// The highest outbox id wins, whatever its purpose; a code that was used or has expired is still
// returned, since check_code does not touch the outbox.
std::optional<SentCode> last_sent_code(SQLite::Database& db, const std::string& user_id) {
  PreparedStatement row(db,
                        "SELECT code, purpose, destination, sent_at FROM outbox WHERE user_id = ? "
                        "ORDER BY id DESC LIMIT 1");
  row.bind(1, user_id);
  if (!row.executeStep()) return std::nullopt;
  return SentCode{row.getColumn(0).getString(), row.getColumn(1).getString(),
                  row.getColumn(2).getString(), row.getColumn(3).getString()};
}

}  // namespace qmh::service
