// /api/v1/users/{id} and POST /api/v1/users: the users a workspace's admins
// see, create and delete. A user is seen only by an admin or owner of a
// workspace both belong to (404 otherwise), and their memberships only in
// the workspaces the caller belongs to. A new user is a pool user who must
// choose a password at the first sign-in; the temporary one goes to the
// pool's outbox. An account is deleted only by an admin or owner of every
// workspace it belongs to, and never while it is a workspace's last owner.
#include <SQLiteCpp/Statement.h>

#include <vector>

#include "clock.h"
#include "crypto/bytes.h"
#include "crypto/srp.h"
#include "db/sql.h"
#include "idp/login_names.h"
#include "idp/password_policy.h"
#include "idp/user_store.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/users/user_routes.h"
#include "rest/workspace/member_rules.h"
#include "rest/write_answer.h"
#include "service_state.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxEmailLength = 320;
constexpr std::size_t kMaxDisplayNameLength = 255;

// Whether the caller is an admin or owner of a workspace the user belongs to.
bool administers(SQLite::Database& db, const std::string& caller_id, const std::string& user_id) {
  SQLite::Statement row(db,
                        "SELECT 1 FROM workspace_members target JOIN workspace_members caller "
                        "ON caller.workspace_id = target.workspace_id "
                        "WHERE target.user_id = ? AND caller.user_id = ? AND caller.role IN ('owner', 'admin')");
  bind_all(row, user_id, caller_id);
  return row.executeStep();
}

UserRecord visible_user(RequestContext& context, const std::string& user_id) {
  auto user = find_user_by_id(context.db, user_id);
  if (!user || !administers(context.db, context.signed_in().id, user_id)) throw ApiError::not_found("No such user.");
  return *user;
}

nlohmann::json user_of(const UserRecord& user) {
  return {{"id", user.id},
          {"username", user.preferred_username.value_or(user.username)},
          {"email", user.email},
          {"display_name", text_or_null(user.display_name ? user.display_name : user.name)},
          {"created_at", user.created_at}};
}

void read_user(RequestContext& context) { context.send_json(200, user_of(visible_user(context, context.path_param(1)))); }

void read_memberships(RequestContext& context) {
  std::string user_id = visible_user(context, context.path_param(1)).id;
  SQLite::Statement rows(context.db,
                         "SELECT target.workspace_id, target.role FROM workspace_members target "
                         "JOIN workspace_members caller ON caller.workspace_id = target.workspace_id "
                         "WHERE target.user_id = ? AND caller.user_id = ? ORDER BY target.created_at, target.rowid");
  bind_all(rows, user_id, context.signed_in().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep())
    list.push_back({{"workspace_id", rows.getColumn(0).getString()}, {"role", rows.getColumn(1).getString()}});
  context.send_json(200, list);
}

// Random letters with one of each kind the password policy asks for.
std::string temporary_password() {
  std::string password;
  do password = random_token(12) + "aA7!";
  while (password_policy_violation(password));
  return password;
}

void create_user(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"username", "email", "role", "display_name"}, "a user");
  std::string username = trimmed(required_text_field(body, "username", 128));
  if (auto problem = username_violation(username)) throw ApiError::invalid_field("username", *problem);
  std::string email = trimmed(required_text_field(body, "email", kMaxEmailLength));
  if (!plausible_email(email)) throw ApiError::invalid_field("email", "must be a valid e-mail address.");
  Role role = required_role(body);
  auto display_name = optional_text_field(body, "display_name", kMaxDisplayNameLength);
  const auto& workspace = context.active_workspace();
  require_may_grant(workspace.role, role);

  std::string password = temporary_password();
  // The verifier costs a 3072-bit exponentiation: worked out before the write lock.
  NewUser user{random_uuid(), username, email, true, display_name, display_name, user_status::kForceChangePassword,
               srp::make_verifier(context.service.pool.pool_name(), username, password), {}};
  create_once(context, body, [&] {
    if (login_name_taken(context.db, username, ""))
      throw ApiError::conflict("username_taken", "That username is already taken.", {{"username", username}});
    if (email_taken(context.db, email))
      throw ApiError::conflict("email_taken", "An account with that e-mail address already exists.", {{"email", email}});
    std::string now = iso_utc(context.now());
    insert_user(context.db, user, now);
    execute(context.db, "INSERT INTO workspace_members (workspace_id, user_id, role, created_at) VALUES (?, ?, ?, ?)",
            workspace.id, user.id, role_text(role), now);
    // The temporary password is "sent" the way the pool sends its codes.
    execute(context.db,
            "INSERT INTO outbox (user_id, destination, purpose, code, sent_at) VALUES (?, ?, 'temporary_password', ?, ?)",
            user.id, email, password, now);
    return StoredAnswer{201, user_of(*find_user_by_id(context.db, user.id))};
  });
}

void delete_user(RequestContext& context) {
  std::string user_id = context.path_param(1);
  const std::string& caller_id = context.signed_in().id;
  answer_write_without_body(context, [&] {
    visible_user(context, user_id);
    SQLite::Statement rows(context.db,
                           "SELECT target.workspace_id, target.role, caller.role FROM workspace_members target "
                           "LEFT JOIN workspace_members caller ON caller.workspace_id = target.workspace_id "
                           "AND caller.user_id = ? WHERE target.user_id = ?");
    bind_all(rows, caller_id, user_id);
    struct Membership {
      std::string workspace_id;
      Role role;
      std::optional<Role> caller;
    };
    std::vector<Membership> memberships;
    while (rows.executeStep())
      memberships.push_back({rows.getColumn(0).getString(), *role_from_text(rows.getColumn(1).getString()),
                             rows.getColumn(2).isNull() ? std::nullopt : role_from_text(rows.getColumn(2).getString())});
    for (const auto& membership : memberships)
      if (!membership.caller || *membership.caller < Role::admin)
        throw ApiError::forbidden("The user also belongs to a workspace you do not administer.");
    for (const auto& membership : memberships) {
      refuse_losing_last_owner(context.db, membership.workspace_id, membership.role, std::nullopt);
      require_may_manage(*membership.caller, membership.role);
    }
    execute(context.db, "DELETE FROM users WHERE id = ?", user_id);
  });
  context.service.signed_in_users.forget(user_id);
}

}  // namespace

void install_user_admin_routes(ApiRouter& router) {
  const std::string one = "/api/v1/users/([^/]+)";
  router.post("/api/v1/users", Access::tenant(Role::admin), create_user);
  router.get(one, Access::signed_in(), read_user);
  router.get(one + "/memberships", Access::signed_in(), read_memberships);
  router.del(one, Access::signed_in(), delete_user);
}

}  // namespace qmh::service
