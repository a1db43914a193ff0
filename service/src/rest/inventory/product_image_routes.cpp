// Product images in three steps, as with the workspace logo: an upload
// address, the upload itself (upload_target_routes.cpp), and registering the
// uploaded object with the product; plus keeping a chosen list in order.
// Registered images are served publicly from the stand-in's own /media/
// address, which is what `public_url` names.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <vector>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/inventory/product_answer.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"
#include "rest/stored_objects.h"
#include "rest/upload_slots.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// 10 MiB, or 10485760 bytes, passed on when an upload address is asked for.
constexpr std::int64_t kImageMaxBytes = 10 * 1024 * 1024;
// The error texts below spell this limit out as "sixth" and "5", so they must change along with
// it.
constexpr std::size_t kMaxImages = 5;
// The pattern of the public route at the end of this file begins with the same path; if the two
// differ, registered addresses no longer resolve.
constexpr const char* kMediaPath = "/media/";

// object_key is empty for a picture that has an address but no stored object here. Such an image
// can be reordered or dropped, but there is no object to delete with it.
struct Image {
  std::string url;
  std::optional<std::string> object_key;
};

// Both sides of an upload use this prefix: the address is made under it and registration checks
// the key against it. The closing slash makes the product id match as a whole, not as the start of
// a longer one.
std::string key_prefix(const std::string& workspace_id, const std::string& product_id) {
  return "workspaces/" + workspace_id + "/products/" + product_id + "/";
}

// The list order is the display order, and its first image is the main one. The write handlers
// below read this list, change it in memory and hand it whole to write_images.
std::vector<Image> images_of(SQLite::Database& db, const std::string& product_id) {
  SQLite::Statement rows(db, "SELECT url, object_key FROM product_images WHERE product_id = ? ORDER BY position");
  bind_all(rows, product_id);
  std::vector<Image> images;
  while (rows.executeStep()) images.push_back({rows.getColumn(0).getString(), optional_text(rows.getColumn(1))});
  return images;
}

// Replaces the whole list and numbers it again from 0, so positions have no gaps after a removal.
// The old rows must go first, because product and position together are the primary key.
void write_images(SQLite::Database& db, const std::string& product_id, const std::vector<Image>& images) {
  execute(db, "DELETE FROM product_images WHERE product_id = ?", product_id);
  int position = 0;
  for (const auto& image : images)
    execute(db, "INSERT INTO product_images (product_id, position, url, object_key) VALUES (?, ?, ?, ?)", product_id,
            position++, image.url, image.object_key);
}

// The product itself is not changed yet: its version and image list stay as they are until the
// uploaded object is registered.
void create_upload_address(RequestContext& context) {
  auto upload = read_image_upload(json_object_body(context.request), kImageMaxBytes);
  const std::string& workspace_id = context.active_workspace().id;
  std::string product_id = context.path_param(1);
  require_product(context.db, workspace_id, product_id);
  // A fresh id per request keeps a new upload from replacing an earlier picture. The key's three
  // ids must keep the 36-character form that the public route accepts.
  std::string key = key_prefix(workspace_id, product_id) + random_uuid();
  context.send_json(200, {{"upload_url", open_upload_slot(context, key, upload)},
                          {"s3_key", key},
                          {"public_url", context.public_url + kMediaPath + key}});
}

void register_image(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto key_field = body.find("s3_key");
  if (key_field == body.end() || !key_field->is_string()) throw ApiError::invalid_field("s3_key", "is required.");
  std::string key = key_field->get<std::string>();
  bool primary = sent_flag(body, "is_primary").value_or(false);
  const std::string& workspace_id = context.active_workspace().id;
  std::string product_id = context.path_param(1);

  answer_write(context, [&] {
    require_product(context.db, workspace_id, product_id);
    // Only an object uploaded for this very product can become one of its images.
    require_uploaded(context.db, workspace_id, key, key_prefix(workspace_id, product_id),
                     "names no upload for this product.");
    // The address is worked out from the key. A client may send public_url, but it has to equal
    // this value; any other value, null included, is refused.
    std::string url = context.public_url + kMediaPath + key;
    if (auto sent = body.find("public_url"); sent != body.end() && !(sent->is_string() && sent->get<std::string>() == url))
      throw ApiError::invalid_field("public_url", "is not the address of this upload.");

    auto images = images_of(context.db, product_id);
    // Checked before the limit, so sending the same key again to a product with five images
    // reports the repeat, not a sixth image.
    for (const auto& image : images)
      if (image.object_key == key) throw ApiError::invalid_field("s3_key", "is registered already.");
    if (images.size() >= kMaxImages) throw ApiError::invalid_field("s3_key", "would be a sixth image: a product has at most 5.");
    Image added{url, key};
    // A primary image goes to the front and moves the others back by one; write_images then stores
    // the new positions.
    if (primary)
      images.insert(images.begin(), added);
    else
      images.push_back(added);
    write_images(context.db, product_id, images);
    // Touched before the answer is read, so the row_version sent back is the new one.
    touch_product(context.db, product_id, iso_utc(context.now()));
    log_product_activity(context, product_id, "update");
    return product_answer(context.db, workspace_id, product_id);
  });
}

// The sent list becomes the product's image list, in its order: the first address is the new main
// picture and images left out are removed. An empty list removes them all. New pictures can't be
// added this way, since each address must already belong to the product.
void keep_images(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto keep = body.find("keep");
  if (keep == body.end() || !keep->is_array() || keep->size() > kMaxImages)
    throw ApiError::invalid_field("keep", "must be a list of at most 5 image addresses.");
  const std::string& workspace_id = context.active_workspace().id;
  std::string product_id = context.path_param(1);

  answer_write(context, [&] {
    require_product(context.db, workspace_id, product_id);
    auto current = images_of(context.db, product_id);
    std::vector<Image> kept;
    for (const auto& url : *keep) {
      // The type is tested before get, which throws on a value that isn't a string. A number or
      // null thus matches no image and gets the same field error as an unknown address.
      auto found = std::find_if(current.begin(), current.end(),
                                [&url](const Image& image) { return url.is_string() && image.url == url.get<std::string>(); });
      if (found == current.end()) throw ApiError::invalid_field("keep", "names an address that is not one of this product's images.");
      // Without this check a repeated address would be stored at two positions.
      if (std::any_of(kept.begin(), kept.end(), [&found](const Image& image) { return image.url == found->url; }))
        throw ApiError::invalid_field("keep", "names an image twice.");
      kept.push_back(*found);
    }
    // Runs after the whole list has been accepted. With images A, B and C and a keep list of C and
    // A, just B's object is deleted, and C becomes the main picture.
    for (const auto& image : current) {
      bool stays = std::any_of(kept.begin(), kept.end(), [&image](const Image& k) { return k.url == image.url; });
      if (!stays && image.object_key) delete_stored_object(context.db, workspace_id, *image.object_key);
    }
    write_images(context.db, product_id, kept);
    touch_product(context.db, product_id, iso_utc(context.now()));
    log_product_activity(context, product_id, "update");
    return product_answer(context.db, workspace_id, product_id);
  });
}

// The older screens remove one picture by its storage key.
void delete_image(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  std::string product_id = context.path_param(1);
  std::string key = context.path_param(2);
  answer_write(context, [&] {
    require_product(context.db, workspace_id, product_id);
    auto images = images_of(context.db, product_id);
    auto kept = images;
    // An image without an object key never equals the key, so it can't be removed by this route.
    std::erase_if(kept, [&key](const Image& image) { return image.object_key == key; });
    // An unchanged size means the key is not among this product's images. This has to come before
    // the object is deleted, or a key of another product could remove that product's picture.
    if (kept.size() == images.size()) throw ApiError::not_found("The product has no image with this key.");
    delete_stored_object(context.db, workspace_id, key);
    write_images(context.db, product_id, kept);
    touch_product(context.db, product_id, iso_utc(context.now()));
    log_product_activity(context, product_id, "update");
    return nlohmann::json{{"message", "Image deleted"}, {"s3_key", key}};
  });
}

// No token: like a storage bucket's public address, the unguessable key is
// the permission, and only images registered with a product are served.
void serve_image(RequestContext& context) {
  // The join leaves out objects that were uploaded but not registered, and the test on data those
  // that have no content. Both end in the same "No such image." answer as an unknown key.
  SQLite::Statement row(context.db,
                        "SELECT o.content_type, o.data FROM stored_objects o JOIN product_images i "
                        "ON i.object_key = o.object_key WHERE o.object_key = ? AND o.data IS NOT NULL");
  bind_all(row, context.path_param(1));
  send_stored_object(context, row, "No such image.");
}

}  // namespace

// Changing images needs the staff role in a workspace; reading one is open to anyone. The delete
// pattern takes (.+) for the key because keys contain slashes, while the public pattern spells out
// the exact shape that key_prefix and the random id produce.
void install_product_image_routes(ApiRouter& router) {
  router.post("/api/v1/products/([^/]+)/upload-url", Access::tenant(Role::staff), create_upload_address);
  router.post("/api/v1/products/([^/]+)/images", Access::tenant(Role::staff), register_image);
  router.put("/api/v1/products/([^/]+)/images", Access::tenant(Role::staff), keep_images);
  router.del("/api/v1/products/([^/]+)/images/(.+)", Access::tenant(Role::staff), delete_image);
  router.get("/media/(workspaces/[0-9a-f-]{36}/products/[0-9a-f-]{36}/[0-9a-f-]{36})", Access::anyone(), serve_image);
}

}  // namespace qmh::service
