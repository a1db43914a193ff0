// The workspace logo in three steps: an upload address, the upload itself
// (upload_target_routes.cpp), and attaching the uploaded object; plus reading
// and removing it.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/image_header.h"
#include "rest/json_body.h"
#include "rest/stored_objects.h"
#include "rest/upload_slots.h"
#include "rest/write_answer.h"
#include "rest/workspace/workspace_profile.h"
#include "rest/workspace/workspace_routes.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kLogoMaxBytes = 2 * 1024 * 1024;

// create_upload_address builds keys with this prefix and attach_logo requires it, so the two must
// go on sharing it.
std::string logo_key_prefix(const std::string& workspace_id) { return "workspaces/" + workspace_id + "/logo/"; }

// Tells two cases apart: a workspace without a logo gives an empty value, a workspace that does
// not exist throws.
std::optional<std::string> current_logo_key(SQLite::Database& db, const std::string& workspace_id) {
  SQLite::Statement row(db, "SELECT logo_key FROM workspaces WHERE id = ?");
  bind_all(row, workspace_id);
  if (!row.executeStep()) throw ApiError::not_found("No such workspace.");
  return optional_text(row.getColumn(0));
}

// An empty key clears the column. Either way row_version goes up, because the logo is part of the
// workspace row whose version the profile answers.
void set_logo_key(SQLite::Database& db, const std::string& workspace_id,
                  const std::optional<std::string>& key, const std::string& now_iso) {
  execute(db, "UPDATE workspaces SET logo_key = ?, row_version = row_version + 1, updated_at = ? WHERE id = ?", key,
          now_iso, workspace_id);
}

// Every document prints the logo and it is served as the type it was announced with: it must be that picture.
void require_picture(SQLite::Database& db, const std::string& key) {
  SQLite::Statement object(db, "SELECT content_type, data FROM stored_objects WHERE object_key = ?");
  bind_all(object, key);
  // Stays false when no stored object has the key, so that case ends in the same 422 as a file of
  // the wrong kind.
  bool picture = false;
  if (object.executeStep()) {
    // The bytes belong to the statement and last only until it is stepped, reset or destroyed, so
    // the view over them is used at once and not kept.
    const auto& data = object.getColumn(1);
    picture = is_acceptable_picture(
        std::string_view(static_cast<const char*>(data.getBlob()), static_cast<std::size_t>(data.getBytes())),
        object.getColumn(0).getString());
  }
  if (!picture) throw ApiError(422, "validation_error", "Use a PNG, JPEG or WebP image.", {{"field", "s3_key"}});
}

void create_upload_address(RequestContext& context) {
  auto upload = read_image_upload(json_object_body(context.request), kLogoMaxBytes);
  // A new random key for each request means an upload does not land on the logo in use. The
  // workspace row is untouched until attach_logo, so an upload that is never attached leaves the
  // old logo showing.
  std::string key = logo_key_prefix(context.active_workspace().id) + random_uuid();
  context.send_json(200, {{"upload_url", open_upload_slot(context, key, upload)}, {"s3_key", key}});
}

void attach_logo(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto key_field = body.find("s3_key");
  // A key that is not text is treated like a missing one; without the type check, get would throw
  // an error of the JSON library instead.
  if (key_field == body.end() || !key_field->is_string())
    throw ApiError::invalid_field("s3_key", "is required.");
  std::string key = key_field->get<std::string>();
  const std::string& workspace_id = context.active_workspace().id;

  answer_write(context, [&] {
    // Only an upload announced for the logo: another one was checked against another size.
    require_uploaded(context.db, workspace_id, key, logo_key_prefix(workspace_id), "names no logo upload of this workspace.");
    // Both checks come before anything is deleted, so a refused upload leaves the present logo and
    // its object as they were.
    require_picture(context.db, key);
    auto previous = current_logo_key(context.db, workspace_id);
    // Attaching the key that is already in use must not delete the very object the row goes on
    // pointing to. Going from key A to key B deletes A's object; sending B again deletes nothing
    // and only raises row_version.
    if (previous && *previous != key) delete_stored_object(context.db, workspace_id, *previous);
    set_logo_key(context.db, workspace_id, key, iso_utc(context.now()));
    return workspace_profile(context.db, workspace_id);
  });
}

void read_logo(RequestContext& context) {
  // The join yields no row when logo_key is NULL or names no stored object, and the last condition
  // drops an object that has no bytes yet. All three cases look the same to send_stored_object,
  // which gets the statement before its first step.
  SQLite::Statement row(context.db,
                        "SELECT o.content_type, o.data FROM workspaces w JOIN stored_objects o "
                        "ON o.object_key = w.logo_key WHERE w.id = ? AND o.data IS NOT NULL");
  bind_all(row, context.active_workspace().id);
  send_stored_object(context, row, "This workspace has no logo.");
}

void remove_logo(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  answer_write(context, [&] {
    // Without a logo nothing is deleted and row_version stays, so removing twice is no error: the
    // second request just answers the profile.
    if (auto previous = current_logo_key(context.db, workspace_id)) {
      delete_stored_object(context.db, workspace_id, *previous);
      set_logo_key(context.db, workspace_id, std::nullopt, iso_utc(context.now()));
    }
    return workspace_profile(context.db, workspace_id);
  });
}

}  // namespace

void install_workspace_logo_routes(ApiRouter& router) {
  router.post("/api/v1/workspaces/([^/]+)/logo/upload-url", Access::path_workspace(Role::admin),
              create_upload_address);
  router.put("/api/v1/workspaces/([^/]+)/logo", Access::path_workspace(Role::admin), attach_logo);
  // Any member may see the logo; the routes that change it need an admin.
  router.get("/api/v1/workspaces/([^/]+)/logo", Access::path_workspace(Role::read_only), read_logo);
  router.del("/api/v1/workspaces/([^/]+)/logo", Access::path_workspace(Role::admin), remove_logo);
}

}  // namespace qmh::service
