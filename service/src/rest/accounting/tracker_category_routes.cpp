// /api/v1/accounting/categories: the tracker's categories, the same in both
// shapes. Names are unique ignoring letter case (409). "Miscellaneous" is
// always there: it is neither renamed nor deleted, and a deleted category's
// transactions move to it.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/accounting/accounting_routes.h"
#include "rest/accounting/classic_tracker_routes.h"
#include "rest/accounting/tracker_names.h"
#include "rest/accounting/tracker_records.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr const char* kNameTaken = "A category with this name already exists.";

// Shared by create and update, so both accept a body with nothing but a name and apply the same
// limits to it.
std::string read_name(const nlohmann::json& body) {
  refuse_unknown_fields(body, {"name"}, "a category");
  return tracker_name(body);
}

void list(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  // A workspace made after the seed gets its Miscellaneous on the first look.
  if (!find_miscellaneous(context.db, workspace.id)) {
    // The write transaction is opened only when the category is missing, so ordinary reads don't
    // take it. miscellaneous_category looks again inside, and so reuses a row that another request
    // added in between.
    WriteTransaction transaction(context.db);
    miscellaneous_category(context.db, workspace.id, iso_utc(context.now()));
    transaction.commit();
  }
  context.send_json(200, {{"categories", tracker_category_list(context.db, workspace.id)}});
}

void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto name = read_name(body);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    // Checked in the same callback as the insert, so a taken name throws before anything is
    // written.
    require_free_name(context.db, "tracker_categories", workspace.id, name, "", kNameTaken);
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    execute(context.db, "INSERT INTO tracker_categories (id, workspace_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)", id,
            workspace.id, name, now, now);
    // Read back from the table, so the answer has the same form as an entry of the list.
    return StoredAnswer{201, tracker_category_answer(context.db, workspace.id, id)};
  });
}

void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto name = read_name(body);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // Comes first so that an id outside the workspace ends in 404, before any complaint about the
    // name.
    auto stored = tracker_category_answer(context.db, workspace.id, id);
    // The comparison is exact: sending the stored name again passes, while changing only its
    // letter case is refused.
    if (find_miscellaneous(context.db, workspace.id) == id && name != stored["name"])
      throw tracker_invalid("name", "The Miscellaneous category can’t be renamed.");
    // Passing the category's own id leaves its row out of the check, so "travel" can become
    // "Travel".
    require_free_name(context.db, "tracker_categories", workspace.id, name, id, kNameTaken);
    execute(context.db, "UPDATE tracker_categories SET name = ?, updated_at = ? WHERE id = ? AND workspace_id = ?", name,
            iso_utc(context.now()), id, workspace.id);
    return tracker_category_answer(context.db, workspace.id, id);
  });
}

void remove(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    // Called only for its 404; the answer is dropped.
    tracker_category_answer(context.db, workspace.id, id);
    std::string now = iso_utc(context.now());
    // Created here if the workspace has none yet, so the transactions have somewhere to go.
    std::string fallback = miscellaneous_category(context.db, workspace.id, now);
    if (fallback == id)
      throw ApiError::conflict("category_protected",
                               "The Miscellaneous category can’t be deleted: it takes the transactions of deleted categories.");
    // Must run before the delete, while the rows can still be found by the old category. Voided
    // transactions move as well, since status isn't looked at, and moved rows get a new
    // updated_at.
    execute(context.db, "UPDATE tracker_transactions SET category_id = ?, updated_at = ? WHERE category_id = ? AND workspace_id = ?",
            fallback, now, id, workspace.id);
    execute(context.db, "DELETE FROM tracker_categories WHERE id = ? AND workspace_id = ?", id, workspace.id);
  });
}

}  // namespace

// Any member who can read may list; changes need the accountant role. The group in the pattern is
// what path_param(1) returns, and it matches neither an empty id nor one with a slash.
void install_tracker_category_routes(ApiRouter& router) {
  const std::string one = R"(/api/v1/accounting/categories/([^/]+))";
  router.get("/api/v1/accounting/categories", Access::tenant(Role::read_only), list_answer(ledger_tables(), list));
  router.post("/api/v1/accounting/categories", Access::tenant(Role::accountant), create);
  router.put(one, Access::tenant(Role::accountant), update);
  router.del(one, Access::tenant(Role::accountant), remove);
}

}  // namespace qmh::service
