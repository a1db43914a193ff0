#pragma once
// Six-digit codes for confirming a sign-up and for resetting a password. They
// are "sent" by writing them to the outbox table; a code works once, until it
// expires. Wrong tries and sent codes count per user and purpose across
// resends (attempt_limits.h): the fifth wrong try voids the code, and after
// five of either the next ones are refused for a quarter hour.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace qmh::service {

enum class CodePurpose { sign_up, forgot_password };

enum class CodeCheck { ok, mismatch, expired, attempts_exhausted };

// Replaces the user's code for this purpose with a new one and sends it;
// false, and nothing sent, while sending is refused.
[[nodiscard]] bool send_code(SQLite::Database& db, const std::string& user_id, const std::string& email,
                             CodePurpose purpose, std::int64_t now);

// A correct code is used up; a wrong one counts against the limit.
CodeCheck check_code(SQLite::Database& db, const std::string& user_id, CodePurpose purpose,
                     const std::string& code, std::int64_t now);

// {"Destination": "j***@e***", "DeliveryMedium": "EMAIL", "AttributeName": "email"}, with the
// first character (not byte) of the name and of the domain.
nlohmann::json code_delivery_details(const std::string& email);

struct SentCode {
  std::string code;
  std::string purpose;
  std::string destination;
  std::string sent_at;
};
std::optional<SentCode> last_sent_code(SQLite::Database& db, const std::string& user_id);

}  // namespace qmh::service
