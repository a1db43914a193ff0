// /api/v1/representatives: the workspace's sales team. E-mails are unique
// ignoring letter case. Only owners and admins set what a representative
// earns: a rate or target above 0 on create, or any change of them. An
// update changes only the fields its body sends, and the terms only when the
// target or rate change. In classic mode the older screens' shape: a
// {representatives} envelope searched by name, and bodies of name, e-mail,
// phone and notes; such a create is active, with the default role and
// neither rate nor target.
#include <SQLiteCpp/Statement.h>

#include <charconv>
#include <cmath>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"
#include "rest/list_answer.h"
#include "rest/money.h"
#include "rest/patch_mapping.h"
#include "rest/representatives/representative_terms.h"
#include "rest/representatives/representatives_routes.h"
#include "rest/versioned_update.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// Used when a create sends no role, which a classic body cannot do.
constexpr const char* kDefaultRole = "Sales Associate";

// name and role may be left out of a body but not sent as null or blank. create checks for a
// missing name itself.
const PatchField kTextFields[] = {
    {"name", "name", 120, true},
    {"email", "email", 254, false},
    {"phone", "phone", 40, false},
    {"notes", "notes", 2000, false},
    {"role", "role", 60, true},
};

// The older screens' body, which leaves role, state and earnings as they are.
const PatchField kClassicTextFields[] = {
    {"name", "name", 120, true},
    {"email", "email", 254, false},
    {"phone", "phone", 40, false},
    {"notes", "notes", 2000, false},
};

// What a create or update body says; absent members are nothing.
struct RepresentativeChange {
  // An entry without a value clears its column; a column without an entry keeps what it has.
  std::vector<ColumnValue> texts;
  std::optional<bool> is_active;
  std::optional<double> commission_rate;
  std::optional<std::int64_t> monthly_target_cents;
  // The month from which target and rate hold. An update uses it only when one of the two differs
  // from the stored row.
  std::optional<std::string> terms_effective_month;
};

double commission_rate_of(const nlohmann::json& value) {
  // The type test comes first because get<double> throws on a value that is not a number. 0 and
  // 100 themselves pass.
  if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
      value.get<double>() > 100)
    throw ApiError::invalid_field("commission_rate", "must be a number from 0 to 100.");
  return value.get<double>();
}

// The whole body goes to the whitelist, so a role, is_active or commission_rate in a classic body
// is refused as an unknown field, not ignored.
RepresentativeChange classic_change_of(const nlohmann::json& body) {
  RepresentativeChange change;
  change.texts = map_patch(body, kClassicTextFields);
  trim_values(change.texts);
  return change;
}

// Reads the typed members one by one and leaves the rest to map_patch. It touches no database, so
// a malformed body fails before create or update begins its write.
RepresentativeChange change_of(const RequestContext& context, const nlohmann::json& body) {
  if (context.classic()) return classic_change_of(body);
  RepresentativeChange change;
  // A copy, because the members read here must be erased before map_patch, which throws on keys
  // outside kTextFields. The callers still need the original body.
  nlohmann::json texts = body;
  change.is_active = sent_flag(body, "is_active");
  // A null counts as sent and is refused as not being a number; only an absent member leaves the
  // rate unset.
  if (auto it = body.find("commission_rate"); it != body.end()) change.commission_rate = commission_rate_of(*it);
  if (auto it = body.find("monthly_target"); it != body.end())
    change.monthly_target_cents = cents_of(*it, "monthly_target");
  if (auto it = body.find("terms_effective_month"); it != body.end()) {
    if (!it->is_string() || !is_month_start(it->get<std::string>()))
      throw ApiError::invalid_field("terms_effective_month", "must be the first day of a month, YYYY-MM-01.");
    change.terms_effective_month = it->get<std::string>();
  }
  for (const char* other : {"is_active", "commission_rate", "monthly_target", "terms_effective_month"})
    texts.erase(other);
  change.texts = map_patch(texts, kTextFields);
  // Trimming here lets the e-mail lookup and the stored column work on the same text, and turns a
  // blank e-mail into none.
  trim_values(change.texts);
  return change;
}

// The columns an update sets, the texts beside the numbers in their shortest form.
std::vector<ColumnValue> columns_of(const RepresentativeChange& change) {
  auto columns = change.texts;
  if (change.is_active) columns.push_back({"is_active", *change.is_active ? "1" : "0"});
  if (change.commission_rate) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same double, whatever the locale:
    // 7.5 becomes "7.5". No value from 0 to 100 needs more than the 32 characters.
    auto end = std::to_chars(text, text + sizeof text, *change.commission_rate).ptr;
    columns.push_back({"commission_rate", std::string(text, end)});
  }
  if (change.monthly_target_cents)
    columns.push_back({"monthly_target_cents", std::to_string(*change.monthly_target_cents)});
  return columns;
}

// Roles are compared by rank, so whatever ranks below admin is refused. The callers decide when
// the right is needed, since that depends on the values sent.
void require_earnings_right(const RequestContext& context) {
  if (context.active_workspace().role < Role::admin)
    throw ApiError::forbidden("Only owners and admins set a representative's commission rate or target.");
}

void require_email_free(SQLite::Database& db, const std::string& workspace_id,
                        const std::optional<std::string>& email, const std::string& except_id) {
  // Any number of representatives may have no e-mail.
  if (!email) return;
  // The id condition leaves out the row being updated, which may keep its own address or change
  // only its letter case. NOCASE folds ASCII letters only.
  SQLite::Statement row(db, "SELECT 1 FROM representatives WHERE workspace_id = ? AND email = ? COLLATE NOCASE "
                            "AND id <> ?");
  bind_all(row, workspace_id, *email, except_id);
  if (row.executeStep())
    throw ApiError::conflict("duplicate_email", "Another representative already uses this email.",
                             {{"field", "email"}});
}

// The readers below fetch these by position, so a column inserted in the middle shifts the indexes
// after it. New ones belong at the end, or the numbers in both readers must follow.
constexpr const char* kRepresentativeColumns =
    "id, name, email, phone, notes, role, is_active, commission_rate, monthly_target_cents, row_version, "
    "created_at, updated_at";

// Runs one more query for each row, through terms_answer, while the row's own statement is still
// open. The target leaves as dollars in a double: 18999 cents become 189.99.
nlohmann::json representative_of(SQLite::Database& db, SQLite::Statement& row) {
  std::string id = row.getColumn(0).getString();
  return {{"id", id},
          {"name", row.getColumn(1).getString()},
          {"email", text_or_null(optional_text(row.getColumn(2)))},
          {"phone", text_or_null(optional_text(row.getColumn(3)))},
          {"notes", text_or_null(optional_text(row.getColumn(4)))},
          {"role", row.getColumn(5).getString()},
          {"is_active", row.getColumn(6).getInt() != 0},
          {"commission_rate", row.getColumn(7).getDouble()},
          {"monthly_target", static_cast<double>(row.getColumn(8).getInt64()) / 100},
          {"terms", terms_answer(db, id)},
          {"row_version", row.getColumn(9).getInt64()},
          {"created_at", row.getColumn(10).getString()},
          {"updated_at", row.getColumn(11).getString()}};
}

// Takes the first five columns of the shared list and spends no query on terms.
nlohmann::json classic_representative_of(SQLite::Statement& row) {
  return {{"id", row.getColumn(0).getString()},
          {"name", row.getColumn(1).getString()},
          {"email", text_or_null(optional_text(row.getColumn(2)))},
          {"phone", text_or_null(optional_text(row.getColumn(3)))},
          {"notes", text_or_null(optional_text(row.getColumn(4)))}};
}

// The workspace's representative in the suite's shape, or in the older one.
nlohmann::json representative_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id,
                                     bool classic = false) {
  // The shape is the caller's choice, not read from the request: update needs the full one for the
  // stored target and rate even when it answers in the classic one.
  return read_workspace_row(db, std::string("SELECT ") + kRepresentativeColumns + " FROM representatives", workspace_id,
                            id, "No such representative.", [&](SQLite::Statement& row) {
                              return classic ? classic_representative_of(row) : representative_of(db, row);
                            });
}

void list(RequestContext& context) {
  // The id breaks ties between equal names, so the order does not vary from one read to the next.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kRepresentativeColumns +
                                         " FROM representatives WHERE workspace_id = ? "
                                         "ORDER BY name COLLATE NOCASE, id");
  rows.bind(1, context.active_workspace().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(representative_of(context.db, rows));
  context.send_json(200, list);
}

// The older page's list: {representatives}, searched by part of the name, literally.
void classic_list(RequestContext& context) {
  std::string search = trimmed(context.request.get_param_value("search"));
  // ESCAPE makes the backslash the character that turns % and _ into plain text, so
  // contains_pattern has to escape with the same one.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kRepresentativeColumns +
                                         " FROM representatives WHERE workspace_id = ? AND name LIKE ? ESCAPE '\\' "
                                         "ORDER BY name COLLATE NOCASE, id");
  bind_all(rows, context.active_workspace().id, contains_pattern(search));
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(classic_representative_of(rows));
  context.send_json(200, {{"representatives", list}});
}

// Checks what needs no database first, then leaves the e-mail lookup, the insert and the first
// term to the callback given to create_once.
void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto change = change_of(context, body);
  auto name = value_of(change.texts, "name");
  // Only a missing name gets here, as map_patch has refused a null or blank one.
  if (!name) throw ApiError::invalid_field("name", "is required.");
  // Earnings left out count as 0, and a month left out is the current one. A body with only a
  // target of 500, sent in March 2024, gives 2024-03-01, 50000 cents and rate 0.
  RepresentativeTerm term{change.terms_effective_month.value_or(month_of(iso_utc(context.now()))),
                          change.monthly_target_cents.value_or(0), change.commission_rate.value_or(0)};
  // An explicit 0 equals leaving the member out, so it needs no special right.
  if (term.commission_rate > 0 || term.monthly_target_cents > 0) require_earnings_right(context);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    auto email = value_of(change.texts, "email");
    require_email_free(context.db, workspace.id, email, "");
    std::string id = random_uuid();
    // Read once, so created_at and updated_at are equal on a new row.
    std::string now = iso_utc(context.now());
    execute(context.db,
            "INSERT INTO representatives (id, workspace_id, name, email, phone, notes, role, is_active, "
            "commission_rate, monthly_target_cents, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace.id, *name, email, value_of(change.texts, "phone"), value_of(change.texts, "notes"),
            value_of(change.texts, "role").value_or(kDefaultRole), change.is_active.value_or(true) ? 1 : 0,
            term.commission_rate, term.monthly_target_cents, now, now);
    // The same term serves as change and former: their months are equal, so record_term_change
    // writes a single row. This runs for zero earnings too, which gives each new representative a
    // starting term.
    record_term_change(context.db, id, term, term);
    // Read back from the database, so the stored answer shows the row and its term as they were
    // written.
    return StoredAnswer{201, representative_answer(context.db, workspace.id, id, context.classic())};
  });
}

void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto change = change_of(context, body);
  const auto& workspace = context.active_workspace();
  // The first capture of the route's pattern.
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // Read before update_versioned, since afterwards the old target and rate would be gone and no
    // change could be told.
    auto stored = representative_answer(context.db, workspace.id, id);
    // The answer carries dollars as a double, so the way back to cents must round. A product
    // landing just below 18999 would otherwise be cut to 18998 and look like a change.
    std::int64_t stored_target = std::llround(stored["monthly_target"].get<double>() * 100);
    double stored_rate = stored["commission_rate"].get<double>();
    // Sending the stored values back is no change, so staff can save a body that repeats the rate
    // and target. A terms_effective_month on its own is no change either and adds nothing to the
    // history.
    bool earnings_change = (change.commission_rate && *change.commission_rate != stored_rate) ||
                           (change.monthly_target_cents && *change.monthly_target_cents != stored_target);
    if (earnings_change) require_earnings_right(context);
    // A body without the e-mail skips the lookup, and a null or blank one clears the column with
    // nothing to look up.
    if (body.contains("email")) require_email_free(context.db, workspace.id, value_of(change.texts, "email"), id);
    std::string now = iso_utc(context.now());
    update_versioned(context.db, {"representatives", "workspace_id", workspace.id, id}, columns_of(change),
                     optional_row_version(body), now);
    // A member left out is filled from the stored row: changing only the rate from 5 to 7 carries
    // the old target into the new term. The last argument dates the old values from the month of
    // creation, for a representative who has no history yet.
    if (earnings_change)
      record_term_change(context.db, id,
                         {change.terms_effective_month.value_or(month_of(now)),
                          change.monthly_target_cents.value_or(stored_target),
                          change.commission_rate.value_or(stored_rate)},
                         {month_of(stored["created_at"].get<std::string>()), stored_target, stored_rate});
    // Read again after both writes, so the full shape includes the term just recorded.
    return representative_answer(context.db, workspace.id, id, context.classic());
  });
}

void remove(RequestContext& context) { answer_delete(context, "representatives", "No such representative."); }

}  // namespace

void install_representatives_routes(ApiRouter& router) {
  // The full shape embeds the terms, so both tables are named; without representative_terms a
  // change to the history alone would not make the list's answer new.
  router.get("/api/v1/representatives", Access::tenant(Role::read_only),
             list_answer({"representatives", "representative_terms"}, by_shape(list, classic_list)));
  // Staff may call the writing routes; the stricter rule for earnings sits in the handlers because
  // it depends on the body.
  router.post("/api/v1/representatives", Access::tenant(Role::staff), create);
  router.put("/api/v1/representatives/([^/]+)", Access::tenant(Role::staff), update);
  router.del("/api/v1/representatives/([^/]+)", Access::tenant(Role::staff), remove);
}

}  // namespace qmh::service
