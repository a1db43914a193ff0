/*
 * Reads and writes user rows, their groups and their SRP password data with prepared statements.
 * The two finders share one column list and one row reader, and token_subject turns the record
 * they return into what the token service signs, adding the groups from their own table. The
 * updates raise row_version by one and set updated_at in the same statement as the change. The
 * functions work on the connection they are given, so a transaction the caller holds there covers
 * all their statements.
 */
#include "idp/user_store.h"

#include "clock.h"
#include "db/prepared_statement.h"
#include "db/sql.h"
#include "idp/refresh_tokens.h"

namespace qmh::service {
namespace {

// The order is a contract with user_of, which reads by position: id is 0, srp_salt 8, updated_at
// 12. A column added in the middle shifts the indexes after it.
constexpr const char* kUserColumns =
    "id, username, preferred_username, email, email_verified, name, display_name, status, "
    "srp_salt, srp_verifier, row_version, created_at, updated_at";

// Copies the bytes out, because SQLite's pointer holds only until the statement steps again or is
// reset. For an empty blob SQLite gives a null pointer and length 0, which makes an empty range
// and so empty Bytes.
Bytes blob_of(const SQLite::Column& column) {
  const auto* data = static_cast<const std::uint8_t*>(column.getBlob());
  return Bytes(data, data + column.getBytes());
}

UserRecord user_of(PreparedStatement& row) {
  UserRecord user;
  user.id = row.getColumn(0).getString();
  user.username = row.getColumn(1).getString();
  user.preferred_username = optional_text(row.getColumn(2));
  user.email = row.getColumn(3).getString();
  user.email_verified = row.getColumn(4).getInt() != 0;
  user.name = optional_text(row.getColumn(5));
  user.display_name = optional_text(row.getColumn(6));
  user.status = row.getColumn(7).getString();
  user.salt = blob_of(row.getColumn(8));
  user.verifier = blob_of(row.getColumn(9));
  user.row_version = row.getColumn(10).getInt64();
  user.created_at = row.getColumn(11).getString();
  user.updated_at = row.getColumn(12).getString();
  return user;
}

}  // namespace

// Returns nullopt when nothing matches. An e-mail address that is not yet verified does not match,
// so until confirm_user runs such a user is found by user name only.
std::optional<UserRecord> find_user_by_login(SQLite::Database& db, std::string_view login) {
  // A user name has no "@" and an e-mail address always has one, so at most
  // one kind of name can match; the order only settles it for sure.
  static const std::string sql = std::string("SELECT ") + kUserColumns +
                                 " FROM users WHERE username = ?1 OR preferred_username = ?1 "
                                 "OR (email = ?1 AND email_verified = 1) "
                                 "ORDER BY username = ?1 DESC LIMIT 1";
  PreparedStatement row(db, sql);
  row.bind(1, std::string(login));
  if (!row.executeStep()) return std::nullopt;
  return user_of(row);
}

std::optional<UserRecord> find_user_by_id(SQLite::Database& db, std::string_view id) {
  static const std::string sql = std::string("SELECT ") + kUserColumns + " FROM users WHERE id = ?";
  PreparedStatement row(db, sql);
  row.bind(1, std::string(id));
  if (!row.executeStep()) return std::nullopt;
  return user_of(row);
}

// Sorted by name, so the same membership gives the same list each time; a user without groups gets
// an empty vector.
std::vector<std::string> user_groups(SQLite::Database& db, const std::string& user_id) {
  PreparedStatement rows(db, "SELECT group_name FROM user_groups WHERE user_id = ? ORDER BY group_name");
  rows.bind(1, user_id);
  std::vector<std::string> groups;
  while (rows.executeStep()) groups.push_back(rows.getColumn(0).getString());
  return groups;
}

// The groups are queried at this moment and are not part of UserRecord, so a membership changed
// since the record was read still reaches the tokens.
TokenSubject token_subject(SQLite::Database& db, const UserRecord& user) {
  return TokenSubject{user.id,   user.username, user.email, user.email_verified,
                      user.name, user.preferred_username, user_groups(db, user.id)};
}

// Both name columns are searched because either one signs a user in: a name chosen by one user
// must not be another's user name. The row of except_user_id is left out, so keeping one's own
// name is not a clash.
bool login_name_taken(SQLite::Database& db, std::string_view name, std::string_view except_user_id) {
  PreparedStatement row(db,
                        "SELECT 1 FROM users WHERE (username = ?1 OR preferred_username = ?1) "
                        "AND id <> ?2 LIMIT 1");
  row.bind(1, std::string(name));
  row.bind(2, std::string(except_user_id));
  return row.executeStep();
}

// Counts unverified addresses too, unlike the sign-in lookup, so an address is taken from the
// moment a sign-up stores it.
bool email_taken(SQLite::Database& db, std::string_view email) {
  PreparedStatement row(db, "SELECT 1 FROM users WHERE email = ? LIMIT 1");
  row.bind(1, std::string(email));
  return row.executeStep();
}

// The user row is written before its group rows, each with a statement of its own, so a caller
// that wants all or nothing needs a transaction. preferred_username and row_version are not listed
// and take their column defaults. Both timestamps get the same now_iso.
void insert_user(SQLite::Database& db, const NewUser& user, const std::string& now_iso) {
  PreparedStatement insert(db,
                           "INSERT INTO users (id, username, email, email_verified, name, "
                           "display_name, status, srp_salt, srp_verifier, created_at, updated_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, user.id);
  insert.bind(2, user.username);
  insert.bind(3, user.email);
  insert.bind(4, user.email_verified ? 1 : 0);
  bind_optional(insert, 5, user.name);
  bind_optional(insert, 6, user.display_name);
  insert.bind(7, user.status);
  insert.bind(8, user.password.salt.data(), static_cast<int>(user.password.salt.size()));
  insert.bind(9, user.password.verifier.data(), static_cast<int>(user.password.verifier.size()));
  insert.bind(10, now_iso);
  insert.bind(11, now_iso);
  insert.exec();
  for (const auto& group : user.groups) {
    PreparedStatement add(db, "INSERT INTO user_groups (user_id, group_name) VALUES (?, ?)");
    add.bind(1, user.id);
    add.bind(2, group);
    add.exec();
  }
}

// Salt and verifier change in one UPDATE because an SRP verifier is computed from its salt; one
// without the other would match no password. The caller chooses the status, so the same call can
// also end a forced password change.
void set_password(SQLite::Database& db, const std::string& user_id, const srp::Verifier& password,
                  const char* status, std::int64_t now) {
  PreparedStatement update(db,
                           "UPDATE users SET srp_salt = ?, srp_verifier = ?, status = ?, "
                           "row_version = row_version + 1, updated_at = ? WHERE id = ?");
  update.bind(1, password.salt.data(), static_cast<int>(password.salt.size()));
  update.bind(2, password.verifier.data(), static_cast<int>(password.verifier.size()));
  update.bind(3, status);
  update.bind(4, iso_utc(now));
  update.bind(5, user_id);
  update.exec();
  revoke_refresh_tokens(db, user_id, now);
}

// Sets the status and the verified mark together, which also opens sign-in by e-mail address. An
// id without a row updates nothing and raises no error.
void confirm_user(SQLite::Database& db, const std::string& user_id, const std::string& now_iso) {
  PreparedStatement update(db,
                           "UPDATE users SET status = 'CONFIRMED', email_verified = 1, "
                           "row_version = row_version + 1, updated_at = ? WHERE id = ?");
  update.bind(1, now_iso);
  update.bind(2, user_id);
  update.exec();
}

void set_user_name_attribute(SQLite::Database& db, const std::string& user_id,
                             const std::string& name, const std::string& now_iso) {
  execute(db, "UPDATE users SET name = ?, row_version = row_version + 1, updated_at = ? WHERE id = ?", name,
          now_iso, user_id);
}

}  // namespace qmh::service
