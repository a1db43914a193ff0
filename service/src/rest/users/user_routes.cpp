// /api/v1/users/me: the signed-in user's own record.
#include <SQLiteCpp/Statement.h>

#include <array>

#include "clock.h"
#include "db/sql.h"
#include "idp/login_names.h"
#include "idp/user_store.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/patch_mapping.h"
#include "rest/users/user_routes.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"
#include "service_state.h"

namespace qmh::service {
namespace {

// `username` here is the name the user chose to sign in with; the pool's own
// user name, which the password proof is bound to, never changes.
constexpr std::array<PatchField, 2> kMeFields = {{
    {"username", "preferred_username", 128, true},
    {"display_name", "display_name", 255, false},
}};

nlohmann::json me_of(SQLite::Database& db, const std::string& user_id) {
  auto user = find_user_by_id(db, user_id);
  if (!user) throw ApiError::not_found("No such user.");
  return {{"id", user->id},
          {"username", user->preferred_username.value_or(user->username)},
          {"email", user->email},
          {"name", text_or_null(user->name)},
          {"display_name", text_or_null(user->display_name)},
          {"row_version", user->row_version},
          {"created_at", user->created_at},
          {"updated_at", user->updated_at}};
}

void read_me(RequestContext& context) { context.send_json(200, me_of(context.db, context.signed_in().id)); }

void update_me(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto values = map_patch(body, kMeFields);
  auto expected = optional_row_version(body);
  const std::string& id = context.signed_in().id;

  answer_write(context, [&] {
    if (auto name = body.find("username"); name != body.end()) {
      std::string chosen = name->get<std::string>();
      if (auto problem = username_violation(chosen)) throw ApiError::invalid_field("username", *problem);
      if (login_name_taken(context.db, chosen, id))
        throw ApiError::conflict("username_taken", "That username is already taken.", {{"username", chosen}});
    }
    update_versioned(context.db, {"users", nullptr, "", id}, values, expected, iso_utc(context.now()));
    return me_of(context.db, id);
  });
  context.service.signed_in_users.forget(id);
}

}  // namespace

void install_user_routes(ApiRouter& router) {
  router.get("/api/v1/users/me", Access::signed_in(), read_me);
  router.patch("/api/v1/users/me", Access::signed_in(), update_me);
  // After /users/me, which the pattern of one user would take for an id.
  install_user_admin_routes(router);
  install_membership_routes(router);
}

}  // namespace qmh::service
