// /api/v1/accounts in the older page's shape: the tracker's accounts in an
// {accounts} envelope, of the types income, expense and cost_of_goods_sold.
// A taken name is 409; an account with transactions is not deleted (409).
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/accounting/classic_tracker_routes.h"
#include "rest/accounting/tracker_names.h"
#include "rest/accounting/tracker_records.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// Create and update both pass this text, so a taken name is refused in the same words on either
// path.
constexpr const char* kNameTaken = "An account with this name already exists.";

struct AccountFields {
  std::string name;
  std::string type;
};

// Checks the body before anything is looked up or written. Both fields are required on an update
// too, because the UPDATE sets both columns and has no stored value to fall back on.
AccountFields read_fields(const nlohmann::json& body) {
  refuse_unknown_fields(body, {"name", "account_type"}, "an account");
  AccountFields fields{tracker_name(body), ""};
  auto type = body.find("account_type");
  // The test for an absent field has to come first, since the iterator cannot be dereferenced at
  // the end. A number or null compares unequal to all three strings, so the string conversion
  // below only sees one of the three accepted types.
  if (type == body.end() || !(*type == "income" || *type == "expense" || *type == "cost_of_goods_sold"))
    throw tracker_invalid("account_type", "The type must be income, expense or cost_of_goods_sold.");
  fields.type = type->get<std::string>();
  return fields;
}

}  // namespace

void classic_list_accounts(RequestContext& context) {
  context.send_json(200, {{"accounts", tracker_account_list(context.db, context.active_workspace().id)}});
}

void classic_create_account(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto fields = read_fields(body);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    require_free_name(context.db, "tracker_accounts", workspace.id, fields.name, "", kNameTaken);
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    // One timestamp is bound twice, so a new account starts with created_at equal to updated_at.
    execute(context.db,
            "INSERT INTO tracker_accounts (id, workspace_id, name, account_type, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)",
            id, workspace.id, fields.name, fields.type, now, now);
    return StoredAnswer{201, tracker_account_answer(context.db, workspace.id, id)};
  });
}

void classic_update_account(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto fields = read_fields(body);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // The result is dropped: the read is here to refuse an id this workspace does not have.
    // Without it the UPDATE would match no row and report nothing.
    tracker_account_answer(context.db, workspace.id, id);
    // The account's own id goes along so that a PUT which keeps the name, and changes only the
    // type, does not clash with itself.
    require_free_name(context.db, "tracker_accounts", workspace.id, fields.name, id, kNameTaken);
    execute(context.db, "UPDATE tracker_accounts SET name = ?, account_type = ?, updated_at = ? WHERE id = ? AND workspace_id = ?",
            fields.name, fields.type, iso_utc(context.now()), id, workspace.id);
    return tracker_account_answer(context.db, workspace.id, id);
  });
}

void classic_delete_account(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    tracker_account_answer(context.db, workspace.id, id);
    // The search is by account id alone, as the read above has already tied that id to the
    // workspace. One row of any type is enough to refuse, hence LIMIT 1.
    SQLite::Statement used(context.db, "SELECT 1 FROM tracker_transactions WHERE account_id = ? LIMIT 1");
    bind_all(used, id);
    if (used.executeStep())
      throw ApiError::conflict("account_in_use", "This account has associated transactions and cannot be deleted.");
    // Runs only once the use check has found nothing, so no transaction is left pointing at a
    // removed account.
    execute(context.db, "DELETE FROM tracker_accounts WHERE id = ? AND workspace_id = ?", id, workspace.id);
  });
}

}  // namespace qmh::service
