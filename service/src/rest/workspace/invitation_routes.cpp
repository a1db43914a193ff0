// /api/v1/workspaces/{id}/invitations: addresses invited with a role. Every
// member reads them with their status; admins invite and revoke, and only
// an owner invites an owner. The invitation mail is written to an outbox.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cctype>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/prepared_statement.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/workspace/member_rules.h"
#include "rest/workspace/workspace_routes.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// Handed to required_text_field in required_address, ahead of the check of the address's form.
constexpr std::size_t kMaxEmailLength = 320;

// The lambda takes an unsigned char because std::isspace is undefined for negative values, which
// the bytes of a non-ASCII letter would be where char is signed.
bool has_blank(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// One "@" with something before it, and after it a dotted domain without empty parts.
bool valid_address(std::string_view address) {
  auto at = address.find('@');
  if (address.empty() || has_blank(address) || at == 0 || at == std::string_view::npos ||
      address.find('@', at + 1) != std::string_view::npos)
    return false;
  std::string_view domain = address.substr(at + 1);
  return domain.find('.') != std::string_view::npos && domain.front() != '.' && domain.back() != '.' &&
         domain.find("..") == std::string_view::npos;
}

std::string required_address(const nlohmann::json& body) {
  // Trimmed before the check, because valid_address refuses a blank anywhere, also one typed
  // before or after the address. The trimmed text is what gets stored.
  std::string email = trimmed(required_text_field(body, "email", kMaxEmailLength));
  if (!valid_address(email)) throw ApiError::invalid_field("email", "must be a valid e-mail address.");
  return email;
}

// Reads the columns by position, so the numbers here and the order of kColumns have to change
// together.
nlohmann::json invitation_of(SQLite::Statement& row) {
  return {{"id", row.getColumn(0).getString()},
          {"email", row.getColumn(1).getString()},
          {"role", row.getColumn(2).getString()},
          {"status", row.getColumn(3).getString()},
          {"created_at", row.getColumn(4).getString()},
          {"updated_at", row.getColumn(5).getString()}};
}

// Shared by the list and the single read, which lets invitation_of serve both.
constexpr const char* kColumns = "id, email, role, status, created_at, updated_at";

void list_invitations(RequestContext& context) {
  // rowid settles the order of invitations that carry the same created_at, so the list does not
  // shuffle between two reads.
  PreparedStatement rows(context.db, std::string("SELECT ") + kColumns +
                                         " FROM workspace_invitations WHERE workspace_id = ? ORDER BY created_at, rowid");
  bind_all(rows, context.active_workspace().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(invitation_of(rows.statement()));
  context.send_json(200, list);
}

// Throws a conflict for an address that belongs to a member or already has a pending invitation,
// and returns normally otherwise. Only pending invitations count, so an address whose invitation
// was revoked can be invited again.
void refuse_taken_address(SQLite::Database& db, const std::string& workspace_id, const std::string& email) {
  SQLite::Statement member(db,
                           "SELECT 1 FROM workspace_members m JOIN users u ON u.id = m.user_id "
                           "WHERE m.workspace_id = ? AND u.email = ? COLLATE NOCASE");
  bind_all(member, workspace_id, email);
  if (member.executeStep())
    throw ApiError::conflict("already_member", "Someone with that e-mail address is already a member.", {{"email", email}});
  SQLite::Statement pending(db,
                            "SELECT 1 FROM workspace_invitations WHERE workspace_id = ? AND email = ? AND status = 'pending'");
  bind_all(pending, workspace_id, email);
  if (pending.executeStep())
    throw ApiError::conflict("invitation_pending", "That address already has a pending invitation.", {{"email", email}});
}

// The lookup takes the workspace as well as the id, so an id is looked for within that workspace.
// create_invitation answers with it and revoke_invitation reads the status from it.
nlohmann::json invitation(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, std::string("SELECT ") + kColumns + " FROM workspace_invitations", workspace_id, id,
                            "No such invitation in this workspace.", invitation_of);
}

void create_invitation(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"email", "role"}, "an invitation");
  std::string email = required_address(body);
  Role role = required_role(body);
  const auto& workspace = context.active_workspace();
  // Depends on the role in the body, so the route's access level can't cover it: an admin passes
  // the route but is refused here when inviting an owner.
  require_may_grant(workspace.role, role);
  // The body is checked in full before this point; the callback holds what reads or writes the
  // database.
  create_once(context, body, [&] {
    refuse_taken_address(context.db, workspace.id, email);
    std::string id = random_uuid();
    // One stamp serves both rows, so created_at, updated_at and the outbox's sent_at are equal for
    // a new invitation.
    std::string now = iso_utc(context.now());
    // The statement names no status, so the row takes the table's default. Reading the row back
    // for the answer picks that value up.
    execute(context.db,
            "INSERT INTO workspace_invitations (id, workspace_id, email, role, invited_by, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            id, workspace.id, email, role_text(role), context.signed_in().id, now, now);
    // The outbox row carries its own recipient and role beside the invitation's id. A refused
    // address throws before either insert, so it leaves no mail behind.
    execute(context.db,
            "INSERT INTO invitation_outbox (invitation_id, workspace_id, recipient, role, sent_at) VALUES (?, ?, ?, ?, ?)",
            id, workspace.id, email, role_text(role), now);
    return StoredAnswer{201, invitation(context.db, workspace.id, id)};
  });
}

void revoke_invitation(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  // The second group of the route's pattern; the first is the workspace's id.
  std::string id = context.path_param(2);
  answer_write_without_body(context, [&] {
    // Reading the row first refuses an unknown id and gives the status to test. Revoking the same
    // invitation twice therefore ends in a conflict the second time.
    if (invitation(context.db, workspace_id, id)["status"] != "pending")
      throw ApiError::conflict("invitation_not_pending", "This invitation is no longer pending.");
    // The row is kept and only its status changes, so list_invitations goes on showing it as
    // revoked.
    execute(context.db,
            "UPDATE workspace_invitations SET status = 'revoked', updated_at = ? WHERE workspace_id = ? AND id = ?",
            iso_utc(context.now()), workspace_id, id);
  });
}

}  // namespace

void install_invitation_routes(ApiRouter& router) {
  const std::string invitations = "/api/v1/workspaces/([^/]+)/invitations";
  router.get(invitations, Access::path_workspace(Role::read_only),
             list_answer({"workspace_invitations", "workspace_members", "users"}, list_invitations));
  // Admin is only the lower limit here; create_invitation adds the rule about inviting owners.
  router.post(invitations, Access::path_workspace(Role::admin), create_invitation);
  router.del(invitations + "/([^/]+)", Access::path_workspace(Role::admin), revoke_invitation);
}

}  // namespace qmh::service
