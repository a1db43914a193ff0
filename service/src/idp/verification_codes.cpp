#include "idp/verification_codes.h"

#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"

namespace qmh::service {
namespace {

constexpr int kMaxFailedAttempts = 5;

const char* purpose_text(CodePurpose purpose) {
  return purpose == CodePurpose::sign_up ? "sign_up" : "forgot_password";
}

std::int64_t lifetime_of(CodePurpose purpose) {
  return purpose == CodePurpose::sign_up ? 24 * 3600 : 3600;
}

std::string six_digits() {
  // Rejection sampling keeps every code equally likely.
  for (;;) {
    Bytes b = random_bytes(4);
    std::uint32_t value = (std::uint32_t{b[0]} << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    if (value >= 4294000000u) continue;
    std::string digits = std::to_string(value % 1000000);
    return std::string(6 - digits.size(), '0') + digits;
  }
}

}  // namespace

std::string issue_code(SQLite::Database& db, const std::string& user_id, const std::string& email,
                       CodePurpose purpose, std::int64_t now) {
  std::string code = six_digits();
  SQLite::Statement store(db,
                          "INSERT OR REPLACE INTO verification_codes "
                          "(user_id, purpose, code, expires_at, failed_attempts) VALUES (?, ?, ?, ?, 0)");
  store.bind(1, user_id);
  store.bind(2, purpose_text(purpose));
  store.bind(3, code);
  store.bind(4, now + lifetime_of(purpose));
  store.exec();
  SQLite::Statement send(db,
                         "INSERT INTO outbox (user_id, destination, purpose, code, sent_at) "
                         "VALUES (?, ?, ?, ?, ?)");
  send.bind(1, user_id);
  send.bind(2, email);
  send.bind(3, purpose_text(purpose));
  send.bind(4, code);
  send.bind(5, iso_utc(now));
  send.exec();
  return code;
}

CodeCheck check_code(SQLite::Database& db, const std::string& user_id, CodePurpose purpose,
                     const std::string& code, std::int64_t now) {
  SQLite::Statement row(db,
                        "SELECT code, expires_at, failed_attempts FROM verification_codes "
                        "WHERE user_id = ? AND purpose = ?");
  row.bind(1, user_id);
  row.bind(2, purpose_text(purpose));
  if (!row.executeStep()) return CodeCheck::mismatch;
  std::string expected = row.getColumn(0).getString();
  std::int64_t expires_at = row.getColumn(1).getInt64();
  int failed = row.getColumn(2).getInt();
  row.reset();

  auto remove = [&] {
    SQLite::Statement del(db, "DELETE FROM verification_codes WHERE user_id = ? AND purpose = ?");
    del.bind(1, user_id);
    del.bind(2, purpose_text(purpose));
    del.exec();
  };
  if (expires_at <= now) {
    remove();
    return CodeCheck::expired;
  }
  if (constant_time_equal(bytes_of(code), bytes_of(expected))) {
    remove();
    return CodeCheck::ok;
  }
  if (failed + 1 >= kMaxFailedAttempts) {
    remove();
    return CodeCheck::attempts_exhausted;
  }
  SQLite::Statement count(db,
                          "UPDATE verification_codes SET failed_attempts = failed_attempts + 1 "
                          "WHERE user_id = ? AND purpose = ?");
  count.bind(1, user_id);
  count.bind(2, purpose_text(purpose));
  count.exec();
  return CodeCheck::mismatch;
}

nlohmann::json code_delivery_details(const std::string& email) {
  auto at = email.find('@');
  std::string masked = at == std::string::npos || at == 0 || at + 1 >= email.size()
                           ? std::string("***")
                           : email.substr(0, 1) + "***@" + email.substr(at + 1, 1) + "***";
  return {{"Destination", masked}, {"DeliveryMedium", "EMAIL"}, {"AttributeName", "email"}};
}

std::optional<SentCode> last_sent_code(SQLite::Database& db, const std::string& user_id) {
  SQLite::Statement row(db,
                        "SELECT code, purpose, destination, sent_at FROM outbox WHERE user_id = ? "
                        "ORDER BY id DESC LIMIT 1");
  row.bind(1, user_id);
  if (!row.executeStep()) return std::nullopt;
  return SentCode{row.getColumn(0).getString(), row.getColumn(1).getString(),
                  row.getColumn(2).getString(), row.getColumn(3).getString()};
}

}  // namespace qmh::service
