// /api/v1/categories: the workspace's product categories with the number of
// products in each and an optional picture. Names are unique in a workspace,
// ignoring letter case. The fallback category "Miscellaneous" cannot be
// deleted; in the older screens' shape a deleted category's products move to
// it, while the suite's shape refuses to delete a category products use.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/inventory/category_fallback.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/stored_objects.h"
#include "rest/upload_slots.h"
#include "rest/versioned_update.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxNameLength = 80;
constexpr std::int64_t kImageMaxBytes = 10 * 1024 * 1024;
constexpr const char* kMediaPath = "/media/";
// category_of_row reads these columns by position, so the order here and the numbers there change
// together. The queries must also name the table "c". The product count is taken fresh at each
// read, not stored.
constexpr const char* kCategoryColumns =
    "c.id, c.name, c.row_version, (SELECT COUNT(*) FROM products p WHERE p.category_id = c.id), c.is_default, "
    "c.image_key, c.image_url, c.created_at, c.updated_at";

// Both create and update take the name through here, so names are compared and stored without
// outer blanks.
std::string trimmed_name(const nlohmann::json& body) {
  return trimmed(required_text_field(body, "name", kMaxNameLength));
}

// except_id leaves out the category being renamed, so changing "tools" to "Tools" does not clash
// with itself. Both callers run this inside their write, just before the name is stored.
void require_name_free(SQLite::Database& db, const std::string& workspace_id, const std::string& name,
                       const std::string& except_id) {
  SQLite::Statement row(db, "SELECT 1 FROM categories WHERE workspace_id = ? AND name = ? COLLATE NOCASE AND id <> ?");
  bind_all(row, workspace_id, name, except_id);
  if (row.executeStep())
    throw ApiError::conflict("category_taken", "That category already exists.", {{"name", name}});
}

nlohmann::json category_of_row(SQLite::Statement& row) {
  auto text = [&row](int column) { return text_or_null(optional_text(row.getColumn(column))); };
  return {{"id", row.getColumn(0).getString()},        {"name", row.getColumn(1).getString()},
          {"row_version", row.getColumn(2).getInt64()}, {"product_count", row.getColumn(3).getInt64()},
          {"is_default", row.getColumn(4).getInt() != 0}, {"image_s3_key", text(5)},
          {"image_url", text(6)},                      {"created_at", row.getColumn(7).getString()},
          {"updated_at", row.getColumn(8).getString()}};
}

// Handlers use this both to make sure the category exists in this workspace and to build the
// answer. After a write it reads the row again, so the answer shows what was stored.
nlohmann::json category_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, {std::string("SELECT ") + kCategoryColumns + " FROM categories c", "c"}, workspace_id,
                            id, "No such category.", category_of_row);
}

// Shared by the handler that issues keys and the one that registers them, so a key issued for one
// category is not accepted for another. The picture route's pattern has the same shape and must
// follow any change.
std::string image_prefix(const std::string& workspace_id, const std::string& category_id) {
  return "workspaces/" + workspace_id + "/categories/" + category_id + "/";
}

void list(RequestContext& context) {
  SQLite::Statement rows(context.db, std::string("SELECT ") + kCategoryColumns +
                                         " FROM categories c WHERE c.workspace_id = ? ORDER BY c.name COLLATE NOCASE, c.id");
  rows.bind(1, context.active_workspace().id);
  // Made an array up front, so a workspace without categories gets [] and not null.
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(category_of_row(rows));
  context.send_json(200, list);
}

void get_one(RequestContext& context) {
  context.send_json(200, category_answer(context.db, context.active_workspace().id, context.path_param(1)));
}

// The body is checked first; the name check, insert and log entry run inside create_once. The
// insert leaves the remaining columns to their defaults, which is why the answer is read back from
// the table.
void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string name = trimmed_name(body);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    require_name_free(context.db, workspace.id, name, "");
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    execute(context.db, "INSERT INTO categories (id, workspace_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)",
            id, workspace.id, name, now, now);
    log_activity(context, {"ProductCategory", id, name, "create"});
    return StoredAnswer{201, category_answer(context.db, workspace.id, id)};
  });
}

// The name, or the picture's removal ({"image_s3_key": null, "image_url": null}), or both.
void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"name", "row_version", "image_s3_key", "image_url"}, "a category");
  // The presence of either field asks for the removal, and both columns are then cleared even if
  // only one was sent. The loop below refuses a value other than null.
  bool removes_image = body.contains("image_s3_key") || body.contains("image_url");
  for (const char* field : {"image_s3_key", "image_url"})
    if (body.contains(field) && !body[field].is_null())
      throw ApiError::invalid_field(field, "can only be null here: a picture is added through its upload.");
  std::optional<std::string> name;
  // The name may be left out only when the picture is being removed; otherwise the body is held to
  // the same name rule as a new category.
  if (body.contains("name") || !removes_image) name = trimmed_name(body);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // Read before the change, because it supplies the key of the picture to delete and, when only
    // the picture goes, the name for the log.
    auto category = category_answer(context.db, workspace.id, id);
    std::vector<ColumnValue> columns;
    if (name) {
      require_name_free(context.db, workspace.id, *name, id);
      columns.push_back({"name", *name});
    }
    if (removes_image) {
      if (category["image_s3_key"].is_string())
        delete_stored_object(context.db, workspace.id, category["image_s3_key"].get<std::string>());
      // Key and address are cleared together: serve_image finds the picture by the key, while
      // clients are given the address, and one without the other would leave a dead link.
      columns.push_back({"image_key", std::nullopt});
      columns.push_back({"image_url", std::nullopt});
    }
    // The client's row_version goes along when it was sent, and the name and picture changes are
    // made in one update.
    update_versioned(context.db, {"categories", "workspace_id", workspace.id, id}, columns,
                     optional_row_version(body), iso_utc(context.now()));
    log_activity(context, {"ProductCategory", id, name.value_or(category["name"].get<std::string>()), "update"});
    return category_answer(context.db, workspace.id, id);
  });
}

// Refuses the fallback, deals with the products, then removes the picture and the row, using the
// values read at the start for the key and the log.
void remove(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    auto category = category_answer(context.db, workspace.id, id);
    // Has to come before the products are moved: otherwise the fallback could be chosen as the new
    // home of its own products and then be deleted.
    if (is_fallback_category(category["name"].get<std::string>(), category["is_default"].get<bool>()))
      throw ApiError::conflict("category_protected", "The fallback category cannot be deleted.");
    if (category["product_count"].get<std::int64_t>() > 0) {
      if (!context.classic())
        throw ApiError::conflict("category_in_use", "This category is assigned to products and cannot be deleted.",
                                 {{"product_count", category["product_count"]}});
      // May create the fallback category if the workspace has none yet. This happens only when
      // there are products to move, so deleting an empty category never adds one.
      std::string fallback = fallback_category(context.db, workspace.id, iso_utc(context.now()));
      // Runs before the delete, so no product is left pointing at a category that is gone. Each
      // moved product's row_version rises by one, say from 3 to 4, so a copy read earlier can be
      // told from the changed row.
      execute(context.db, "UPDATE products SET category_id = ?, row_version = row_version + 1 WHERE category_id = ?",
              fallback, id);
    }
    if (category["image_s3_key"].is_string())
      delete_stored_object(context.db, workspace.id, category["image_s3_key"].get<std::string>());
    execute(context.db, "DELETE FROM categories WHERE id = ? AND workspace_id = ?", id, workspace.id);
    log_activity(context, {"ProductCategory", id, category["name"].get<std::string>(), "delete"});
  });
}

// Hands out a fresh key and the address to upload to. The category itself is not changed until
// register_image is called with that key.
void create_upload_address(RequestContext& context) {
  auto upload = read_image_upload(json_object_body(context.request), kImageMaxBytes);
  const std::string& workspace_id = context.active_workspace().id;
  std::string id = context.path_param(1);
  // The result is not used; the call is here so that an unknown category is refused before a slot
  // is opened.
  category_answer(context.db, workspace_id, id);
  std::string key = image_prefix(workspace_id, id) + random_uuid();
  context.send_json(200, {{"upload_url", open_upload_slot(context, key, upload)},
                          {"s3_key", key},
                          {"public_url", context.public_url + kMediaPath + key}});
}

// A category has one picture: a new one replaces the one before.
void register_image(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string key = required_text_field(body, "s3_key", 400);
  const std::string& workspace_id = context.active_workspace().id;
  std::string id = context.path_param(1);
  // The order matters: the category and the upload are checked before the old picture is deleted,
  // so a refused request does not cost the category its picture.
  answer_write(context, [&] {
    auto category = category_answer(context.db, workspace_id, id);
    require_uploaded(context.db, workspace_id, key, image_prefix(workspace_id, id), "names no upload for this category.");
    std::string url = context.public_url + kMediaPath + key;
    // The field is optional, but if sent it must be text equal to the address built here. What is
    // stored is the server's own address in either case.
    if (auto sent = body.find("public_url"); sent != body.end() && !(sent->is_string() && sent->get<std::string>() == url))
      throw ApiError::invalid_field("public_url", "is not the address of this upload.");
    // Registering the same key twice must not delete anything: without the comparison a repeated
    // request would remove the very picture it registers.
    if (category["image_s3_key"].is_string() && category["image_s3_key"] != key)
      delete_stored_object(context.db, workspace_id, category["image_s3_key"].get<std::string>());
    // No row version is asked of the client here, unlike in update, so std::nullopt is passed.
    update_versioned(context.db, {"categories", "workspace_id", workspace_id, id},
                     {{"image_key", key}, {"image_url", url}}, std::nullopt, iso_utc(context.now()));
    return category_answer(context.db, workspace_id, id);
  });
}

// No token, like product pictures: the unguessable key is the permission.
void serve_image(RequestContext& context) {
  // The join serves an object only while a category's image_key names it, so an upload not yet
  // registered, or a picture since replaced, finds no row. An object whose data is still null is
  // left out too.
  SQLite::Statement row(context.db,
                        "SELECT o.content_type, o.data FROM stored_objects o JOIN categories c "
                        "ON c.image_key = o.object_key WHERE o.object_key = ? AND o.data IS NOT NULL");
  bind_all(row, context.path_param(1));
  send_stored_object(context, row, "No such image.");
}

}  // namespace

void install_category_routes(ApiRouter& router) {
  router.get("/api/v1/categories", Access::tenant(Role::read_only), list_answer(inventory_tables(), list));
  router.post("/api/v1/categories", Access::tenant(Role::staff), create);
  router.get("/api/v1/categories/([^/]+)", Access::tenant(Role::read_only), get_one);
  router.put("/api/v1/categories/([^/]+)", Access::tenant(Role::staff), update);
  router.del("/api/v1/categories/([^/]+)", Access::tenant(Role::staff), remove);
  router.post("/api/v1/categories/([^/]+)/upload-url", Access::tenant(Role::staff), create_upload_address);
  router.post("/api/v1/categories/([^/]+)/images", Access::tenant(Role::staff), register_image);
  // The group takes in the whole object key after "/media/": the workspace, the category and the
  // picture's own id, each 36 characters, as image_prefix and random_uuid put them together.
  router.get("/media/(workspaces/[0-9a-f-]{36}/categories/[0-9a-f-]{36}/[0-9a-f-]{36})", Access::anyone(), serve_image);
}

}  // namespace qmh::service
