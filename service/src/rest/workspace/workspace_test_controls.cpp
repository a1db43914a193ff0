// Test controls of the workspace domain: an invitation accepted or revoked
// as if done elsewhere, a member added to a workspace as its owner would,
// and the invitation outbox.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "idp/user_store.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/workspace/member_rules.h"
#include "rest/workspace/workspace_routes.h"
#include "service_state.h"

namespace qmh::service {
namespace {

// The invitation's address and role; 404 unless it is pending.
std::pair<std::string, std::string> pending_invitation(SQLite::Database& db, const std::string& id) {
  // An invitation already accepted or revoked finds no row here and gets the same 404 as an
  // unknown id.
  SQLite::Statement row(db, "SELECT email, role FROM workspace_invitations WHERE id = ? AND status = 'pending'");
  bind_all(row, id);
  if (!row.executeStep()) throw ApiError::not_found("No pending invitation " + id + ".");
  // getString copies the text, so the pair stays valid after the statement is gone.
  return {row.getColumn(0).getString(), row.getColumn(1).getString()};
}

// Shared by accept and revoke. The status goes into the row as given, so it must be one the
// table's CHECK allows, and the exact word "accepted" also switches on the membership step.
void settle_invitation(RequestContext& context, const char* status) {
  std::string id = context.path_param(1);
  std::string now = iso_utc(context.now());
  // Opened before the pending check, so the check, the status change and the membership belong to
  // one transaction. A 404 from the check leaves before the commit.
  WriteTransaction transaction(context.db);
  auto [email, role] = pending_invitation(context.db, id);
  execute(context.db, "UPDATE workspace_invitations SET status = ?, updated_at = ? WHERE id = ?", status, now, id);
  // Accepting makes the invitee's account, when there is one, a member with the invited role.
  std::optional<std::string> joined;
  if (std::string_view(status) == "accepted") {
    SQLite::Statement user(context.db, "SELECT id FROM users WHERE email = ? COLLATE NOCASE");
    bind_all(user, email);
    if (user.executeStep()) {
      joined = user.getColumn(0).getString();
      // Workspace and role come from the invitation row itself. IGNORE leaves an existing
      // membership as it is: an admin who accepts a staff invitation stays admin.
      execute(context.db,
              "INSERT OR IGNORE INTO workspace_members (workspace_id, user_id, role, created_at) "
              "SELECT workspace_id, ?, role, ? FROM workspace_invitations WHERE id = ?",
              *joined, now, id);
    }
  }
  transaction.commit();
  // Comes after the commit, so whatever is read anew for this user already includes the
  // membership. Revoking, or accepting without an account, leaves joined empty and skips this.
  if (joined) context.service.signed_in_users.forget(*joined);
  context.send_json(200, {{"id", id}, {"status", status}});
}

void accept_invitation(RequestContext& context) { settle_invitation(context, "accepted"); }
void revoke_invitation(RequestContext& context) { settle_invitation(context, "revoked"); }

// {workspace_id, username, role}: the user joins the workspace with that role.
void add_member(RequestContext& context) {
  // The body is checked in full and the user looked up before the write transaction opens, so a
  // bad request or an unknown login never starts one.
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"workspace_id", "username", "role"}, "a member");
  std::string workspace_id = required_text_field(body, "workspace_id", 64);
  std::string login = required_text_field(body, "username", 320);
  Role role = required_role(body);
  auto user = find_user_by_login(context.db, login);
  if (!user) throw ApiError::not_found("No user signs in as " + login + ".");
  WriteTransaction transaction(context.db);
  // Unlike accepting an invitation, this replaces the role of an existing member: staff posted
  // again as admin becomes admin. The original created_at stays, since only the role is updated.
  execute(context.db,
          "INSERT INTO workspace_members (workspace_id, user_id, role, created_at) VALUES (?, ?, ?, ?) "
          "ON CONFLICT (workspace_id, user_id) DO UPDATE SET role = excluded.role",
          workspace_id, user->id, role_text(role), iso_utc(context.now()));
  transaction.commit();
  // Forgotten after the commit for the same reason as in settle_invitation, and also when only the
  // role changed.
  context.service.signed_in_users.forget(user->id);
  context.send_json(200, {{"workspace_id", workspace_id}, {"user_id", user->id}, {"role", role_text(role)}});
}

void read_outbox(RequestContext& context) {
  // The autoincrement id gives the order of insertion, so the oldest mail comes first. Reading
  // removes nothing, and a second call lists the same rows again.
  SQLite::Statement rows(context.db,
                         "SELECT invitation_id, workspace_id, recipient, role, sent_at FROM invitation_outbox ORDER BY id");
  // Starts as an array so that an empty outbox answers [] and not null.
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep())
    list.push_back({{"invitation_id", rows.getColumn(0).getString()},
                    {"workspace_id", rows.getColumn(1).getString()},
                    {"recipient", rows.getColumn(2).getString()},
                    {"role", rows.getColumn(3).getString()},
                    {"sent_at", rows.getColumn(4).getString()}});
  context.send_json(200, list);
}

}  // namespace

void install_workspace_test_controls(ApiRouter& router) {
  // The bracketed part is the first capture, which settle_invitation reads as path_param(1); it
  // takes any text without a slash.
  router.post("/__test__/invitations/([^/]+)/accept", Access::anyone(), accept_invitation);
  router.post("/__test__/invitations/([^/]+)/revoke", Access::anyone(), revoke_invitation);
  router.post("/__test__/members", Access::anyone(), add_member);
  router.get("/__test__/invitation-outbox", Access::anyone(), read_outbox);
}

}  // namespace qmh::service
