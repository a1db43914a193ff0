// /api/v1/journal-entries: the workspace's journal. Drafts are edited,
// deleted and posted; a posted entry is only reversed, once, by an entry of
// swapped sides, and a reversal is never reversed. Nothing is posted into a
// closed period. Every entry is checked on create, update and post.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/accounting/accounting_routes.h"
#include "rest/accounting/classic_tracker_routes.h"
#include "rest/accounting/journal_entries.h"
#include "rest/accounting/ledger_refusal.h"
#include "rest/day_field.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/paging.h"
#include "rest/user_names.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kMaxLatestEntries = 200;

// The result is stored in the entry as text and not as a user id. An account without a display
// name gives its username.
std::optional<std::string> author(RequestContext& context) {
  auto name = user_display_name(context.db, context.signed_in().id);
  return name ? name : std::optional(context.signed_in().username);
}

// The stored entry, refused unless it is a draft.
nlohmann::json stored_draft(RequestContext& context, const std::string& id, const LedgerText& not_draft) {
  // Reading through the answer function also refuses an id that the workspace doesn't have, before
  // the status is looked at.
  auto entry = journal_entry_answer(context.db, context.active_workspace().id, id);
  if (entry["status"] != "draft") throw ledger_conflict("illegal_transition", not_draft);
  return entry;
}

std::optional<std::string> text_of(const nlohmann::json& value) {
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

// Works from the JSON answer, where amounts are dollars, and turns them back into cents for the
// checks and for a reversal. A null memo becomes an unset one.
std::vector<EntryLine> lines_of(const nlohmann::json& entry) {
  std::vector<EntryLine> lines;
  for (const auto& line : entry["lines"])
    lines.push_back({line["account_id"].get<std::string>(), cents_of(line["debit"], "debit"), cents_of(line["credit"], "credit"),
                     text_of(line["memo"])});
  return lines;
}

// `latest` asks for only the newest entries (what an overview shows first); without it the whole journal, as ever.
void list(RequestContext& context) {
  std::optional<std::int64_t> latest;
  if (context.request.has_param("latest")) latest = bounded_query_number(context.request, "latest", 1, 1, kMaxLatestEntries);
  context.send_json(200, journal_entry_list(context.db, context.active_workspace().id, latest));
}

void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  const auto& workspace = context.active_workspace();
  auto by = author(context);
  create_once(context, body, [&] {
    // Checked inside the callback, right before the insert. The two empty members are the link and
    // the reversed entry, which an entry made by a client doesn't have.
    NewEntry entry{checked_entry_body(context.db, workspace.id, body), std::nullopt, std::nullopt, by};
    std::string id = insert_entry(context.db, workspace.id, entry, iso_utc(context.now()));
    return StoredAnswer{201, journal_entry_answer(context.db, workspace.id, id)};
  });
}

void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // Comes before the body is checked, so a posted entry is refused as such even when the new
    // values are faulty too.
    stored_draft(context, id, ledger_text::kEditPosted);
    auto values = checked_entry_body(context.db, workspace.id, body);
    // An update replaces date, description and lines as a whole. It also posts the entry when the
    // body says so; without `post` the entry stays a draft.
    execute(context.db, "UPDATE journal_entries SET entry_date = ?, description = ?, status = ?, updated_at = ? WHERE id = ? AND workspace_id = ?",
            values.date, values.description, std::string(values.post ? "posted" : "draft"), iso_utc(context.now()), id, workspace.id);
    replace_entry_lines(context.db, id, values.lines);
    return journal_entry_answer(context.db, workspace.id, id);
  });
}

void remove(RequestContext& context) {
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    // Sits in the same callback as the delete, so the status is read as part of the write it
    // guards.
    stored_draft(context, id, ledger_text::kDeletePosted);
    execute(context.db, "DELETE FROM journal_entries WHERE id = ? AND workspace_id = ?", id, context.active_workspace().id);
  });
}

void post(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto entry = stored_draft(context, id, ledger_text::kAlreadyPosted);
    // A draft may have been saved with a date in a closed period, or its period closed later, so
    // the day is looked up again at posting.
    if (in_closed_period(context.db, workspace.id, entry["entry_date"].get<std::string>()))
      throw ledger_conflict("closed_period", ledger_text::kClosedPeriod);
    // The lines passed these checks when the draft was saved, but an account may have been
    // deactivated since.
    check_entry_lines(context.db, workspace.id, lines_of(entry));
    execute(context.db, "UPDATE journal_entries SET status = 'posted', updated_at = ? WHERE id = ? AND workspace_id = ?",
            iso_utc(context.now()), id, workspace.id);
    return journal_entry_answer(context.db, workspace.id, id);
  });
}

// The reversed entry carries no mark of its own: it counts as reversed once another entry names it
// here.
bool reversed_already(SQLite::Database& db, const std::string& id) {
  SQLite::Statement row(db, "SELECT 1 FROM journal_entries WHERE reverses_entry_id = ?");
  bind_all(row, id);
  return row.executeStep();
}

void reverse(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"entry_date"}, "a reversal");
  // The reversal has a date of its own, which the client has to send; the original's date is not
  // taken over.
  std::string date = required_day(body, "entry_date");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  auto by = author(context);
  create_once(context, body, [&] {
    auto entry = journal_entry_answer(context.db, workspace.id, id);
    // Refuses drafts, entries that are reversals themselves and entries that already have one. The
    // last test needs a query because the original stays "posted".
    if (entry["status"] != "posted" || !entry["reverses_entry_id"].is_null() || reversed_already(context.db, id))
      throw ledger_conflict("illegal_transition", ledger_text::kReverseOnce);
    // Only the reversal's date counts, so an entry from a closed period can still be reversed in
    // an open one.
    if (in_closed_period(context.db, workspace.id, date)) throw ledger_conflict("closed_period", ledger_text::kReversalClosed);
    // The `true` makes the reversal posted at once, with no draft stage. Its lines are filled in
    // below.
    NewEntry reversal{{date, "Reversal of " + entry["entry_number"].get<std::string>() + ": " + entry["description"].get<std::string>(), true, {}},
                      std::nullopt, id, by};
    for (auto line : lines_of(entry)) {
      // A debit of 5000 becomes a credit of 5000 and the other way round. Totals that were equal
      // stay equal, and check_entry_lines isn't called, so an account deactivated since doesn't
      // block the reversal.
      std::swap(line.debit_cents, line.credit_cents);
      reversal.values.lines.push_back(std::move(line));
    }
    // The link is carried over, so the reversal points to the same linked record as the original.
    if (entry["linked_entity_type"].is_string())
      reversal.link = EntryLink{entry["linked_entity_type"].get<std::string>(), text_of(entry["linked_entity_id"]),
                                text_of(entry["linked_entity_label"])};
    std::string now = iso_utc(context.now());
    std::string reversal_id = insert_entry(context.db, workspace.id, reversal, now);
    // Changes only the original's update time, using the reversal's own timestamp; its status and
    // lines stay as posted.
    execute(context.db, "UPDATE journal_entries SET updated_at = ? WHERE id = ?", now, id);
    return StoredAnswer{201, journal_entry_answer(context.db, workspace.id, reversal_id)};
  });
}

}  // namespace

// Reading needs the read_only role and each write the accountant role. The id pattern takes a
// single path segment, which handlers read as path_param(1). Posting and reversing are registered
// without a classic counterpart.
void install_journal_entry_routes(ApiRouter& router) {
  router.get("/api/v1/journal-entries", Access::tenant(Role::read_only),
             list_answer(ledger_tables(), by_shape(list, classic_list_transactions)));
  router.post("/api/v1/journal-entries", Access::tenant(Role::accountant), by_shape(create, classic_create_transaction));
  router.put(R"(/api/v1/journal-entries/([^/]+))", Access::tenant(Role::accountant), by_shape(update, classic_update_transaction));
  router.del(R"(/api/v1/journal-entries/([^/]+))", Access::tenant(Role::accountant), by_shape(remove, classic_delete_transaction));
  router.post(R"(/api/v1/journal-entries/([^/]+)/post)", Access::tenant(Role::accountant), post);
  router.post(R"(/api/v1/journal-entries/([^/]+)/reverse)", Access::tenant(Role::accountant), reverse);
}

}  // namespace qmh::service
