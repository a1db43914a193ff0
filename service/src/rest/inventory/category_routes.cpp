// /api/v1/categories: the workspace's product categories with the number of
// products in each. Names are unique in a workspace, ignoring letter case; a
// category that products use cannot be deleted.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/json_body.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxNameLength = 80;

std::string trimmed_name(const nlohmann::json& body) {
  return trimmed(required_text_field(body, "name", kMaxNameLength));
}

void require_name_free(SQLite::Database& db, const std::string& workspace_id, const std::string& name,
                       const std::string& except_id) {
  SQLite::Statement row(db, "SELECT 1 FROM categories WHERE workspace_id = ? AND name = ? COLLATE NOCASE AND id <> ?");
  bind_all(row, workspace_id, name, except_id);
  if (row.executeStep())
    throw ApiError::conflict("category_taken", "That category already exists.", {{"name", name}});
}

nlohmann::json category_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  SQLite::Statement row(db, "SELECT c.id, c.name, c.row_version, (SELECT COUNT(*) FROM products p "
                            "WHERE p.category_id = c.id) FROM categories c WHERE c.id = ? AND c.workspace_id = ?");
  bind_all(row, id, workspace_id);
  if (!row.executeStep()) throw ApiError::not_found("No such category.");
  return {{"id", row.getColumn(0).getString()},
          {"name", row.getColumn(1).getString()},
          {"row_version", row.getColumn(2).getInt64()},
          {"product_count", row.getColumn(3).getInt64()}};
}

void list(RequestContext& context) {
  SQLite::Statement rows(context.db,
                         "SELECT c.id, c.name, c.row_version, (SELECT COUNT(*) FROM products p "
                         "WHERE p.category_id = c.id) FROM categories c WHERE c.workspace_id = ? "
                         "ORDER BY c.name COLLATE NOCASE, c.id");
  rows.bind(1, context.active_workspace().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep())
    list.push_back({{"id", rows.getColumn(0).getString()},
                    {"name", rows.getColumn(1).getString()},
                    {"row_version", rows.getColumn(2).getInt64()},
                    {"product_count", rows.getColumn(3).getInt64()}});
  context.send_json(200, list);
}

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
    return StoredAnswer{201, category_answer(context.db, workspace.id, id)};
  });
}

void rename(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"name", "row_version"}, "a category");
  std::string name = trimmed_name(body);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    category_answer(context.db, workspace.id, id);
    require_name_free(context.db, workspace.id, name, id);
    update_versioned(context.db, {"categories", "workspace_id", workspace.id, id}, {{"name", name}},
                     optional_row_version(body), iso_utc(context.now()));
    return category_answer(context.db, workspace.id, id);
  });
}

void remove(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    auto category = category_answer(context.db, workspace.id, id);
    if (category["product_count"].get<std::int64_t>() > 0)
      throw ApiError::conflict("category_in_use", "This category is assigned to products and cannot be deleted.",
                               {{"product_count", category["product_count"]}});
    execute(context.db, "DELETE FROM categories WHERE id = ? AND workspace_id = ?", id, workspace.id);
  });
}

}  // namespace

void install_category_routes(ApiRouter& router) {
  router.get("/api/v1/categories", Access::tenant(Role::read_only), list);
  router.post("/api/v1/categories", Access::tenant(Role::staff), create);
  router.put("/api/v1/categories/([^/]+)", Access::tenant(Role::staff), rename);
  router.del("/api/v1/categories/([^/]+)", Access::tenant(Role::staff), remove);
}

}  // namespace qmh::service
