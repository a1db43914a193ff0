// /api/v1/fiscal/years and /api/v1/fiscal/periods: a workspace's fiscal
// years, labelled uniquely ignoring letter case, each cut into monthly
// periods that never overlap. A period is closed once it has ended, and
// never reopens.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/accounting/accounting_routes.h"
#include "rest/accounting/ledger_days.h"
#include "rest/accounting/ledger_refusal.h"
#include "rest/day_field.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxLabel = 40;
// Serves both as the highest start month and as the most periods one fiscal year can hold.
constexpr std::int64_t kMonthsInYear = 12;

// A missing year is reported as an invalid fiscal_year_id field and not as a missing page, because
// create_period takes the id from the body.
nlohmann::json year_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, "SELECT id, year_label, start_month FROM fiscal_years", workspace_id, id,
                            ledger_invalid("fiscal_year_id", ledger_text::kPeriodNotInYear), [](SQLite::Statement& row) {
                              return nlohmann::json{{"id", row.getColumn(0).getString()},
                                                    {"year_label", row.getColumn(1).getString()},
                                                    {"start_month", row.getColumn(2).getInt64()}};
                            });
}

// Columns are read by position, so their order must stay that of kPeriodColumns.
nlohmann::json period_of_row(SQLite::Statement& row) {
  return {{"id", row.getColumn(0).getString()},
          {"fiscal_year_id", row.getColumn(1).getString()},
          {"period_start", row.getColumn(2).getString()},
          {"period_end", row.getColumn(3).getString()},
          {"is_closed", row.getColumn(4).getInt() != 0}};
}

// Ends before any WHERE so that each reader can put its own condition after it.
constexpr const char* kPeriodColumns = "SELECT id, fiscal_year_id, period_start, period_end, is_closed FROM fiscal_periods";

// Here an unknown id is answered as not found, since close_period takes it from the path.
nlohmann::json period_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, kPeriodColumns, workspace_id, id, ledger_not_found(ledger_text::kPeriodNotFound),
                            period_of_row);
}

void list_years(RequestContext& context) {
  // rowid settles the order of years created at the same timestamp, so the list stays stable
  // between calls.
  SQLite::Statement rows(context.db, "SELECT id, year_label, start_month FROM fiscal_years WHERE workspace_id = ? ORDER BY created_at, rowid");
  bind_all(rows, context.active_workspace().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep())
    list.push_back({{"id", rows.getColumn(0).getString()}, {"year_label", rows.getColumn(1).getString()}, {"start_month", rows.getColumn(2).getInt64()}});
  context.send_json(200, list);
}

void create_year(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"year_label", "start_month"}, "a fiscal year");
  std::string label = optional_text_field(body, "year_label", kMaxLabel).value_or("");
  if (label.empty()) throw ledger_invalid("year_label", ledger_text::kYearLabel);
  std::int64_t start_month = required_whole_number(body, "start_month", 1, kMonthsInYear);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    // NOCASE makes "FY2025" and "fy2025" the same label. SQLite folds only the ASCII letters this
    // way, so accented letters that differ in case still count as different.
    SQLite::Statement taken(context.db, "SELECT 1 FROM fiscal_years WHERE workspace_id = ? AND year_label = ? COLLATE NOCASE");
    bind_all(taken, workspace.id, label);
    if (taken.executeStep()) throw ledger_invalid("year_label", ledger_text::kYearLabelTaken);
    std::string id = random_uuid();
    execute(context.db, "INSERT INTO fiscal_years (id, workspace_id, year_label, start_month, created_at) VALUES (?, ?, ?, ?, ?)", id,
            workspace.id, label, start_month, iso_utc(context.now()));
    return StoredAnswer{201, year_answer(context.db, workspace.id, id)};
  });
}

void list_periods(RequestContext& context) {
  SQLite::Statement rows(context.db, std::string(kPeriodColumns) + " WHERE workspace_id = ? ORDER BY period_start, id");
  bind_all(rows, context.active_workspace().id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(period_of_row(rows));
  context.send_json(200, list);
}

// Looks for exactly this month in this year, which is how a repeated request is told apart from a
// real overlap.
std::optional<std::string> held_period(SQLite::Database& db, const std::string& year_id, const std::string& start,
                                       const std::string& end) {
  SQLite::Statement row(db, "SELECT id FROM fiscal_periods WHERE fiscal_year_id = ? AND period_start = ? AND period_end = ?");
  bind_all(row, year_id, start, end);
  if (!row.executeStep()) return std::nullopt;
  return row.getColumn(0).getString();
}

bool overlaps_a_period(SQLite::Database& db, const std::string& workspace_id, const std::string& start, const std::string& end) {
  // Two ranges share a day when each starts no later than the other ends, which is why the end is
  // bound before the start. A held January 2025 against an asked February passes the first test
  // but fails the second, as 2025-01-31 is before 2025-02-01. The search covers the whole
  // workspace, so periods of other fiscal years count as well.
  SQLite::Statement overlap(db, "SELECT 1 FROM fiscal_periods WHERE workspace_id = ? AND period_start <= ? AND period_end >= ?");
  bind_all(overlap, workspace_id, end, start);
  return overlap.executeStep();
}

// Makes no checks of its own: the caller must have established that the month is free. The new id
// is returned so that create_period can answer with the month that was asked for.
std::string insert_period(RequestContext& context, const std::string& year_id, const MonthDays& month) {
  std::string id = random_uuid();
  execute(context.db,
          "INSERT INTO fiscal_periods (id, workspace_id, fiscal_year_id, period_start, period_end, created_at) VALUES (?, ?, ?, ?, ?, ?)", id,
          context.active_workspace().id, year_id, month.first, month.last, iso_utc(context.now()));
  return id;
}

// One whole calendar month of an existing year that still has months to take, over no other period.
// The year's first month makes all twelve at once, so a client cut off part-way leaves no part of a
// year; the months it asks for after that are answered as made.
void create_period(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"fiscal_year_id", "period_start", "period_end"}, "a fiscal period");
  std::string year_id = optional_text_field(body, "fiscal_year_id", 64).value_or("");
  std::string start = required_day(body, "period_start");
  std::string end = required_day(body, "period_end");
  // required_day has already vetted the text, so year and month can be cut out by position:
  // "2025-02-10" gives 2025 and 2.
  auto month = month_days(std::stoi(start.substr(0, 4)), std::stoi(start.substr(5, 2)));
  // Both ends must match the calendar month. For February 2025 only 2025-02-01 with 2025-02-28
  // passes; a part of a month or a span of two is refused.
  if (start != month.first || end != month.last) throw ledger_invalid("period_end", ledger_text::kPeriodNotInYear);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    auto year = year_answer(context.db, workspace.id, year_id);
    // Must come before the overlap check, because a held month overlaps itself and would be
    // refused. The existing period is answered with 201 and nothing is inserted, which is what
    // lets a client go on asking for months that were made in one go.
    if (auto held = held_period(context.db, year_id, start, end)) return StoredAnswer{201, period_answer(context.db, workspace.id, *held)};
    SQLite::Statement count(context.db, "SELECT COUNT(*) FROM fiscal_periods WHERE fiscal_year_id = ?");
    bind_all(count, year_id);
    count.executeStep();
    // Counted before any insert, as 0 is what marks the first request for this year.
    std::int64_t held_months = count.getColumn(0).getInt64();
    if (overlaps_a_period(context.db, workspace.id, start, end)) throw ledger_invalid("period_start", ledger_text::kYearOverlap);
    if (held_months >= kMonthsInYear) throw ledger_invalid("fiscal_year_id", ledger_text::kPeriodNotInYear);
    int first_year = std::stoi(start.substr(0, 4));
    int first_month = std::stoi(start.substr(5, 2));
    // The offset is 11, so the span runs to the twelfth month: a first month of April 2025 ends
    // with March 2026.
    auto last = month_days(first_year, first_month, static_cast<int>(kMonthsInYear) - 1);
    // All three must hold: the year has no periods yet, the asked month is its start month, and
    // the full twelve-month span is free. If one fails, only the asked month is made. With a start
    // month of 4, for example, asking for May first creates May alone.
    bool whole_year = held_months == 0 && first_month == year["start_month"].get<std::int64_t>() &&
                      !overlaps_a_period(context.db, workspace.id, start, last.last);
    // The asked month is offset 0 and goes in first, so the loop below begins at 1 and the answer
    // carries this id.
    std::string id = insert_period(context, year_id, month);
    if (whole_year)
      for (int offset = 1; offset < static_cast<int>(kMonthsInYear); ++offset) insert_period(context, year_id, month_days(first_year, first_month, offset));
    return StoredAnswer{201, period_answer(context.db, workspace.id, id)};
  });
}

void close_period(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto period = period_answer(context.db, workspace.id, id);
    // A second close is a conflict and not a quiet success.
    if (period["is_closed"] == true) throw ledger_conflict("illegal_transition", ledger_text::kAlreadyClosed);
    // Days are YYYY-MM-DD text, so comparing strings compares dates. The last day itself still
    // counts as running: a period ending 2025-01-31 is refused on that day and can be closed from
    // 2025-02-01. Today comes from ledger_today, so a pinned day applies here too.
    if (period["period_end"].get<std::string>() >= ledger_today(context.db, context.now()))
      throw ledger_conflict("illegal_transition", ledger_text::kNotEnded);
    // The only statement here that changes is_closed, and it only ever sets 1, which is what keeps
    // a closed period closed.
    execute(context.db, "UPDATE fiscal_periods SET is_closed = 1 WHERE id = ? AND workspace_id = ?", id, workspace.id);
    return period_answer(context.db, workspace.id, id);
  });
}

}  // namespace

// Reading is open from the read_only role, while creating years and periods and closing them need
// an accountant.
void install_fiscal_routes(ApiRouter& router) {
  router.get("/api/v1/fiscal/years", Access::tenant(Role::read_only), list_answer(ledger_tables(), list_years));
  router.post("/api/v1/fiscal/years", Access::tenant(Role::accountant), create_year);
  router.get("/api/v1/fiscal/periods", Access::tenant(Role::read_only), list_answer(ledger_tables(), list_periods));
  router.post("/api/v1/fiscal/periods", Access::tenant(Role::accountant), create_period);
  router.post(R"(/api/v1/fiscal/periods/([^/]+)/close)", Access::tenant(Role::accountant), close_period);
}

}  // namespace qmh::service
