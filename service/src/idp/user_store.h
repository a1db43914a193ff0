#pragma once
// The pool's user records in the database.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crypto/srp.h"
#include "idp/token_service.h"

namespace qmh::service {

namespace user_status {
inline constexpr const char* kUnconfirmed = "UNCONFIRMED";
inline constexpr const char* kConfirmed = "CONFIRMED";
inline constexpr const char* kForceChangePassword = "FORCE_CHANGE_PASSWORD";
}  // namespace user_status

struct UserRecord {
  std::string id;
  std::string username;
  std::optional<std::string> preferred_username;
  std::string email;
  bool email_verified = false;
  std::optional<std::string> name;
  std::optional<std::string> display_name;
  std::string status;
  Bytes salt;
  Bytes verifier;
  std::int64_t row_version = 1;
  std::string created_at;
  std::string updated_at;
};

struct NewUser {
  std::string id;
  std::string username;
  std::string email;
  bool email_verified = false;
  std::optional<std::string> name;
  std::optional<std::string> display_name;
  std::string status;
  srp::Verifier password;
  std::vector<std::string> groups;
};

// A user by what they type to sign in: the user name, the chosen user name,
// or the e-mail address once it is verified (all without regard to case).
std::optional<UserRecord> find_user_by_login(SQLite::Database& db, std::string_view login);
std::optional<UserRecord> find_user_by_id(SQLite::Database& db, std::string_view id);
std::vector<std::string> user_groups(SQLite::Database& db, const std::string& user_id);
TokenSubject token_subject(SQLite::Database& db, const UserRecord& user);

// Whether another user already signs in with this name.
bool login_name_taken(SQLite::Database& db, std::string_view name, std::string_view except_user_id);
bool email_taken(SQLite::Database& db, std::string_view email);

void insert_user(SQLite::Database& db, const NewUser& user, const std::string& now_iso);
// A new password ends the sign-ins made with the old one: the user's refresh
// tokens are revoked.
void set_password(SQLite::Database& db, const std::string& user_id, const srp::Verifier& password,
                  const char* status, std::int64_t now);
void confirm_user(SQLite::Database& db, const std::string& user_id, const std::string& now_iso);
void set_user_name_attribute(SQLite::Database& db, const std::string& user_id,
                             const std::string& name, const std::string& now_iso);

}  // namespace qmh::service
