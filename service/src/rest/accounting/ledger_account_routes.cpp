// /api/v1/accounts: the workspace's chart of accounts. Codes of 3 to 6
// digits and names (ignoring letter case) are unique in a workspace; a
// parent is an active top-level account of the same type. An update names
// the version it read. A default account can't be deactivated; a PUT of
// `is_active` true alone reactivates one.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <vector>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/accounting/accounting_routes.h"
#include "rest/accounting/classic_tracker_routes.h"
#include "rest/accounting/ledger_accounts.h"
#include "rest/accounting/ledger_refusal.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"
#include "rest/patch_mapping.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxNameLength = 120;

// A subtype is valid only under its own type: "bank" passes with "asset" and is refused with
// "expense". The map is built on the first call and shared afterwards, so callers get a reference.
const std::map<std::string, std::vector<std::string>>& subtypes_by_type() {
  static const std::map<std::string, std::vector<std::string>> kSubtypes = {
      {"asset", {"cash", "bank", "accounts_receivable", "inventory_asset", "fixed_asset", "other_asset"}},
      {"liability", {"accounts_payable", "credit_card", "other_liability"}},
      {"equity", {"owner_equity", "retained_earnings"}},
      {"income", {"sales_income", "service_income", "other_income"}},
      {"expense", {"cost_of_goods_sold", "operating_expense", "other_expense"}},
  };
  return kSubtypes;
}

// The fields that an ordinary update may send. `is_active` is absent because update handles it
// apart, as a reactivation.
constexpr PatchField kAccountFields[] = {
    {"name", "name", kMaxNameLength, false},
    {"account_type", "account_type", 20, true},
    {"account_subtype", "account_subtype", 40, true},
    {"account_code", "account_code", 6, false},
    {"parent_account_id", "parent_account_id", 64, false},
};

// A complete account, either read from a create body or merged from stored and changed fields. An
// unset parent means a top-level account.
struct AccountValues {
  std::string code;
  std::string name;
  std::string type;
  std::string subtype;
  std::optional<std::string> parent_id;
};

// The checks of a new or changed account, in the app's order; `id` is the one being changed.
void check_account(SQLite::Database& db, const std::string& workspace_id, const AccountValues& values, const std::string& id) {
  if (values.name.empty()) throw ledger_invalid("name", ledger_text::kAccountName);
  static const std::regex kCode(R"(^\d{3,6}$)");
  // An empty code gets its own message; otherwise the pattern would refuse it as badly formatted.
  if (values.code.empty()) throw ledger_invalid("account_code", ledger_text::kAccountCode);
  if (!std::regex_match(values.code, kCode)) throw ledger_invalid("account_code", ledger_text::kCodeFormat);
  // Leaves out the account being changed, so that it can keep its own code. Inactive accounts are
  // searched too, so their codes stay taken.
  SQLite::Statement code(db, "SELECT 1 FROM ledger_accounts WHERE workspace_id = ? AND account_code = ? AND id <> ?");
  bind_all(code, workspace_id, values.code, id);
  if (code.executeStep()) throw ledger_invalid("account_code", ledger_text::kCodeTaken);
  // SQLite's NOCASE folds ASCII letters only: "Cash" and "CASH" clash, while names that differ in
  // the case of an accented letter don't.
  SQLite::Statement name(db, "SELECT 1 FROM ledger_accounts WHERE workspace_id = ? AND name = ? COLLATE NOCASE AND id <> ?");
  bind_all(name, workspace_id, values.name, id);
  if (name.executeStep()) throw ledger_invalid("name", ledger_text::kNameTaken);
  auto type = subtypes_by_type().find(values.type);
  // Has to come before the subtype test, which reads the entry that was found.
  if (type == subtypes_by_type().end()) throw ledger_invalid("account_type", ledger_text::kRefused);
  if (std::find(type->second.begin(), type->second.end(), values.subtype) == type->second.end())
    throw ledger_invalid("account_subtype", ledger_text::kRefused);
  if (!values.parent_id) return;
  // Given its own message here, ahead of the general refusal from the query below.
  if (*values.parent_id == id) throw ledger_invalid("parent_account_id", ledger_text::kOwnParent);
  // Requiring a parent without a parent of its own keeps a new account at most one level below the
  // top. The type comes from the values being checked, so parent and child agree.
  SQLite::Statement parent(db,
                           "SELECT 1 FROM ledger_accounts WHERE workspace_id = ? AND id = ? AND account_type = ? "
                           "AND is_active = 1 AND parent_account_id IS NULL");
  bind_all(parent, workspace_id, *values.parent_id, values.type);
  if (!parent.executeStep()) throw ledger_invalid("parent_account_id", ledger_text::kRefused);
}

// A missing field becomes an empty text, which check_account then refuses with the message for
// that field.
std::string text_member(const nlohmann::json& body, const char* field) {
  auto value = optional_text_field(body, field, 120);
  return value.value_or("");
}

void list(RequestContext& context) { context.send_json(200, ledger_account_list(context.db, context.active_workspace().id)); }

void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"name", "account_type", "account_subtype", "account_code", "parent_account_id", "is_default", "is_active"}, "an account");
  // Both flags are accepted only with the value that a new account has anyway, so a client can
  // send a full account object but can't create a default or inactive one.
  if (optional_flag(body, "is_default", false)) throw ledger_invalid("is_default", ledger_text::kRefused);
  if (!optional_flag(body, "is_active", true)) throw ledger_invalid("is_active", ledger_text::kRefused);
  AccountValues values{text_member(body, "account_code"), text_member(body, "name"), text_member(body, "account_type"),
                       text_member(body, "account_subtype"), optional_text_field(body, "parent_account_id", 64)};
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    // Runs inside the callback, so the search for a taken code or name comes right before the
    // insert.
    check_account(context.db, workspace.id, values, "");
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    // Columns not listed here, such as `is_active` and `is_default`, take the table's defaults.
    execute(context.db,
            "INSERT INTO ledger_accounts (id, workspace_id, account_code, name, account_type, account_subtype, parent_account_id, "
            "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace.id, values.code, values.name, values.type, values.subtype, values.parent_id, now, now);
    return StoredAnswer{201, ledger_account_answer(context.db, workspace.id, id)};
  });
}

// Lines of drafts don't count, so an account used only in drafts can still change its type.
bool has_posted_lines(SQLite::Database& db, const std::string& account_id) {
  SQLite::Statement row(db,
                        "SELECT 1 FROM journal_lines l JOIN journal_entries e ON e.id = l.entry_id "
                        "WHERE l.account_id = ? AND e.status = 'posted' LIMIT 1");
  bind_all(row, account_id);
  return row.executeStep();
}

// The account's fields with their row_version, or `is_active` true with it alone.
void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  // The presence of `is_active` picks one of two kinds of update, which can't be mixed in one
  // body.
  bool reactivation = body.contains("is_active");
  // Lets through `is_active` true alone or with `row_version`. A body of `is_active` and `name`
  // also has two members but is refused because the second isn't the version. False is refused
  // too, as deactivating has a route of its own.
  if (reactivation && (body["is_active"] != true || body.size() > 2 || (body.size() == 2 && !body.contains("row_version"))))
    throw ledger_invalid("is_active", ledger_text::kRefused);
  std::vector<ColumnValue> columns = reactivation ? std::vector<ColumnValue>{{"is_active", "1"}} : map_patch(body, kAccountFields);
  // Done before the checks, so they judge the values that will be stored.
  trim_values(columns);
  answer_write(context, [&] {
    auto stored = ledger_account_answer(context.db, workspace.id, id);
    // Compared before the account's checks, so a client with an old copy learns that first and not
    // of a fault in fields it based on that copy.
    require_current_version(optional_row_version(body), stored["row_version"].get<std::int64_t>());
    if (!reactivation) {
      // What the account holds once changed: the body's field where it sends one, else the stored one.
      auto changed = [&](const char* field) -> std::optional<std::string> {
        // Presence decides, not the value: a field that was sent is never filled from the stored
        // account.
        if (body.contains(field)) return value_of(columns, field);
        return stored[field].is_string() ? std::optional(stored[field].get<std::string>()) : std::nullopt;
      };
      // The merged account is checked as a whole because one field can invalidate another.
      // Changing only the type of a "bank" account from "asset" to "expense" is refused, since the
      // stored subtype doesn't belong to the new type.
      check_account(context.db, workspace.id,
                    {changed("account_code").value_or(""), changed("name").value_or(""), changed("account_type").value_or(""),
                     changed("account_subtype").value_or(""), changed("parent_account_id")},
                    id);
      // Posted lines were reported under the account's type: changing it would move closed months' figures.
      bool retyped = changed("account_type") != stored["account_type"].get<std::string>() ||
                     changed("account_subtype") != stored["account_subtype"].get<std::string>();
      // Sending the stored type again is not a change, so a client may return the full account and
      // still rename it after lines were posted.
      if (retyped && has_posted_lines(context.db, id)) throw ledger_conflict("illegal_transition", ledger_text::kTypeLocked);
    }
    // A reactivation reaches this without check_account. Its code and name can't have been taken
    // meanwhile by a create or update here, since those checks search inactive accounts as well.
    update_versioned(context.db, {"ledger_accounts", "workspace_id", workspace.id, id}, columns, optional_row_version(body),
                     iso_utc(context.now()));
    return ledger_account_answer(context.db, workspace.id, id);
  });
}

void deactivate(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto stored = ledger_account_answer(context.db, workspace.id, id);
    // Refused before anything is written, so a default account keeps its version and update time.
    if (stored["is_default"] == true) throw ledger_invalid("is_active", ledger_text::kDefaultAccount);
    // This handler reads no body and so has no version to compare, hence the empty one. The row is
    // kept, so entries that use the account can still refer to it, while check_lines refuses it
    // for new ones.
    update_versioned(context.db, {"ledger_accounts", "workspace_id", workspace.id, id}, {{"is_active", "0"}}, std::nullopt,
                     iso_utc(context.now()));
    return ledger_account_answer(context.db, workspace.id, id);
  });
}

}  // namespace

// Listing needs the read_only role, changes the accountant role. Where two handlers are paired by
// by_shape, the first is the one defined here.
void install_ledger_account_routes(ApiRouter& router) {
  router.get("/api/v1/accounts", Access::tenant(Role::read_only), list_answer(ledger_tables(), by_shape(list, classic_list_accounts)));
  router.post("/api/v1/accounts", Access::tenant(Role::accountant), by_shape(create, classic_create_account));
  router.put(R"(/api/v1/accounts/([^/]+))", Access::tenant(Role::accountant), by_shape(update, classic_update_account));
  // Registered for the classic handler alone; accounts handled by this code are deactivated
  // instead of deleted.
  router.del(R"(/api/v1/accounts/([^/]+))", Access::tenant(Role::accountant), classic_only(classic_delete_account));
  router.post(R"(/api/v1/accounts/([^/]+)/deactivate)", Access::tenant(Role::accountant), deactivate);
}

}  // namespace qmh::service
