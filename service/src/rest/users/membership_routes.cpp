// /api/v1/users/{id}/memberships: a member's role changed, or the member
// removed. The path names no workspace, so the change acts in the caller's
// (X-Tenant-ID or the only one), never in one found from the target's
// memberships. Rights are the members rules' (workspace/member_rules.h).
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/users/user_routes.h"
#include "rest/workspace/member_rules.h"
#include "rest/workspace/workspace_members.h"
#include "rest/write_answer.h"
#include "db/sql.h"
#include "service_state.h"

namespace qmh::service {
namespace {

Role existing_member_role(RequestContext& context, const std::string& user_id) {
  auto role = member_role(context.db, context.active_workspace().id, user_id);
  if (!role) throw ApiError::not_found("That user is not a member of this workspace.");
  return *role;
}

void change_role(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"role"}, "a membership");
  Role next = required_role(body);
  const auto& workspace = context.active_workspace();
  std::string user_id = context.path_param(1);
  answer_write(context, [&] {
    Role current = existing_member_role(context, user_id);
    // The last-owner answer comes first: it is what the caller can mend.
    refuse_losing_last_owner(context.db, workspace.id, current, next);
    require_may_manage(workspace.role, current);
    require_may_grant(workspace.role, next);
    execute(context.db, "UPDATE workspace_members SET role = ? WHERE workspace_id = ? AND user_id = ?", role_text(next),
            workspace.id, user_id);
    // The user's membership, as the memberships list names it.
    return nlohmann::json{{"workspace_id", workspace.id}, {"role", role_text(next)}};
  });
  context.service.signed_in_users.forget(user_id);
}

void remove_member(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string user_id = context.path_param(1);
  answer_write_without_body(context, [&] {
    Role current = existing_member_role(context, user_id);
    refuse_losing_last_owner(context.db, workspace.id, current, std::nullopt);
    require_may_manage(workspace.role, current);
    execute(context.db, "DELETE FROM workspace_members WHERE workspace_id = ? AND user_id = ?", workspace.id, user_id);
  });
  context.service.signed_in_users.forget(user_id);
}

}  // namespace

void install_membership_routes(ApiRouter& router) {
  router.put("/api/v1/users/([^/]+)/memberships", Access::tenant(Role::admin), change_role);
  router.del("/api/v1/users/([^/]+)/memberships", Access::tenant(Role::admin), remove_member);
}

}  // namespace qmh::service
