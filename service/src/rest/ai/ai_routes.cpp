// GET /api/ai/health, and the photo enhancement: an upload address for the
// raw photo (the upload itself goes to upload_target_routes.cpp), then the
// enhancement, whose result is served without a token from /media/ai/.
// Assets stay in the workspace that uploaded them.
#include <SQLiteCpp/Statement.h>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/ai/ai_chat.h"
#include "rest/ai/ai_routes.h"
#include "rest/ai/picture_enhancement.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/stored_objects.h"
#include "rest/upload_slots.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kPhotoMaxBytes = 10 * 1024 * 1024;

// Both keys follow from the asset id alone, so each step can find the photo or its result without
// a record linking them.
std::string raw_key(const std::string& asset_id) { return "ai/" + asset_id + "/raw"; }
std::string enhanced_key(const std::string& asset_id) { return "ai/" + asset_id + "/enhanced.png"; }

void health(RequestContext& context) { context.send_json(200, {{"ok", true}}); }

void upload_url(RequestContext& context) {
  // The id goes out before any photo exists; the client sends it back to name the photo to
  // enhance.
  std::string asset_id = random_uuid();
  // The photo's type is not announced: the upload may carry any image type.
  std::string url = open_upload_slot(context, raw_key(asset_id), {"", kPhotoMaxBytes});
  context.send_json(200, {{"assetId", asset_id}, {"uploadUrl", url}});
}

// Reads the uploaded photo, lifts it in memory and stores the result under its own key, leaving
// the raw photo as it was.
void enhance(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto asset = body.find("assetId");
  // The type is tested before get_ref, which throws on a value that is not a string; the router
  // would answer that with a 500 instead of this 422.
  if (asset == body.end() || !asset->is_string() || asset->get_ref<const std::string&>().empty())
    throw ApiError::invalid_field("assetId", "must name an uploaded photo.");
  std::string asset_id = asset->get<std::string>();
  const std::string& workspace_id = context.active_workspace().id;

  // A row without data does not count as a photo. An unknown id, an upload not yet done and a
  // photo of another workspace all end in the same 403, so the answer does not tell them apart.
  SQLite::Statement raw(context.db, "SELECT data FROM stored_objects WHERE object_key = ? AND workspace_id = ? AND data IS NOT NULL");
  bind_all(raw, raw_key(asset_id), workspace_id);
  if (!raw.executeStep()) throw ApiError::forbidden("We couldn't access that image.");
  const auto& column = raw.getColumn(0);
  // The blob's memory belongs to the statement and is gone after reset, so the bytes are copied
  // first. The reset then ends the read before the picture work and the write.
  std::string photo(static_cast<const char*>(column.getBlob()), static_cast<std::size_t>(column.getBytes()));
  raw.reset();

  auto enhanced = enhanced_png(photo);
  if (!enhanced) throw ApiError(422, "unprocessable_image", "We couldn't process this image. Try a different photo.");
  store_object(context, enhanced_key(asset_id), "image/png", *enhanced);
  // This address has to match the /media/ai/ route registered below.
  context.send_json(200, {{"enhancedUrl", context.public_url + "/media/ai/" + asset_id + ".png"}});
}

void enhanced_picture(RequestContext& context) {
  SQLite::Statement found(context.db, "SELECT content_type, data FROM stored_objects WHERE object_key = ? AND data IS NOT NULL");
  // The key alone selects the row: the route takes requests without a token, so there is no
  // workspace to filter by.
  bind_all(found, enhanced_key(context.path_param(1)));
  send_stored_object(context, found, "No such picture.");
}

}  // namespace

void install_ai_routes(ApiRouter& router) {
  router.get("/api/ai/health", Access::anyone(), health);
  router.post("/api/ai/enhance-image/upload-url", Access::ai_workspace(Role::staff), upload_url);
  router.post("/api/ai/enhance-image", Access::ai_workspace(Role::staff), enhance);
  // The capture is the asset id, which enhanced_picture reads as path parameter 1. The pattern
  // admits only lower-case hex digits and hyphens, 36 in all.
  router.get("/media/ai/([0-9a-f-]{36})\\.png", Access::anyone(), enhanced_picture);
  install_ai_chat_routes(router);
}

}  // namespace qmh::service
