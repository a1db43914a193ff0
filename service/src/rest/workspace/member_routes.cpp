// /api/v1/workspaces/{id}/members: the roster, which every member of that
// workspace may read. Role changes and removals are the users domain's
// memberships routes.
#include "rest/list_answer.h"
#include "rest/workspace/workspace_members.h"
#include "rest/workspace/workspace_routes.h"

namespace qmh::service {
namespace {

void list_members(RequestContext& context) {
  context.send_json(200, workspace_members(context.db, context.active_workspace().id));
}

}  // namespace

void install_member_routes(ApiRouter& router) {
  router.get("/api/v1/workspaces/([^/]+)/members", Access::path_workspace(Role::read_only),
             list_answer({"workspace_members", "users"}, list_members));
}

}  // namespace qmh::service
