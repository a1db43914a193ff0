// /api/v1/audits in the older audit page's shape: a history paged by an
// opaque signed cursor, the detail with its unit lists, a scan answered by
// its outcome and missing marks by unit. Codes match store serials only.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/audits/audits_routes.h"
#include "rest/audits/classic_audit_answers.h"
#include "rest/cursor_token.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/stock/product_stock.h"
#include "rest/write_answer.h"
#include "service_state.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kDefaultLimit = 50;
// The refusal in limit_of spells this bound out as text, so a change here needs the same change
// there.
constexpr std::int64_t kMaxLimit = 100;
constexpr std::size_t kMaxCodeLength = 64;
constexpr std::size_t kMaxIdLength = 64;

// An absent parameter gives the default, while one that is present must be good: empty text or a
// number too large for stoll throws, the catch drops that, and control reaches the ApiError below.
// That throw stands outside the try because the catch would otherwise swallow it too.
std::int64_t limit_of(const RequestContext& context) {
  if (!context.request.has_param("limit")) return kDefaultLimit;
  try {
    std::size_t used = 0;
    std::string text = context.request.get_param_value("limit");
    std::int64_t limit = std::stoll(text, &used);
    // stoll stops at the first character it cannot read, so "20x" parses as 20 with used at 2 of 3
    // and is refused.
    if (used == text.size() && limit >= 1 && limit <= kMaxLimit) return limit;
  } catch (const std::exception&) {
  }
  throw ApiError::invalid_field("limit", "must be a whole number from 1 to 100.");
}

// Gives the place after which the next page starts, or nothing for the first page, which an absent
// and an empty parameter both ask for. The cursor is verified against the workspace, the same pair
// of key and workspace id that signs it in classic_list_audits.
std::optional<nlohmann::json> position_of(const RequestContext& context, const std::string& workspace_id) {
  if (!context.request.has_param("last_evaluated_key")) return std::nullopt;
  std::string sent = context.request.get_param_value("last_evaluated_key");
  if (sent.empty()) return std::nullopt;
  auto position = verify_cursor(context.service.cursor_key, workspace_id, sent);
  // The object check has to come first, since indexing a JSON text or number by name throws. On an
  // object a missing member reads as null, so it fails the string check as well.
  if (!position || !position->is_object() || !(*position)["s"].is_string() || !(*position)["i"].is_string())
    throw ApiError::bad_request("invalid_cursor", "The list position is not valid; start again from the first page.");
  return position;
}

// Shared by completing and cancelling, which differ in the status they pass. The audit is read
// again after close_audit, so the status and completion time in the answer are the stored ones,
// and the summary is counted after the change too.
void close_with(RequestContext& context, const char* status) {
  answer_write(context, [&] {
    AuditRow audit = requested_audit(context);
    close_audit(context.db, audit, status, audit_actor(context));
    audit = find_audit(context.db, audit.workspace_id, audit.id);
    return nlohmann::json{{"status", audit.status},
                          {"completed_at", text_or_null(audit.completed_at)},
                          {"summary", classic_audit_summary(context.db, audit.id)}};
  });
}

// Kinds other than verified and duplicate fall to "unexpected", so a kind added to ScanKind gets
// that name without a word from the compiler until it has a case here.
const char* outcome_name(ScanKind kind) {
  switch (kind) {
    case ScanKind::verified: return "verified";
    case ScanKind::duplicate: return "duplicate";
    default: return "unexpected";
  }
}

}  // namespace

// Pages by position instead of by offset: the cursor holds the start time and id of the last row
// sent, and the next page takes the rows that sort after it. Audits started between two requests
// therefore neither shift nor repeat rows.
void classic_list_audits(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  std::int64_t limit = limit_of(context);
  std::string sql = "SELECT id, started_at FROM audits WHERE workspace_id = ?";
  std::vector<std::string> values{workspace_id};
  if (auto position = position_of(context, workspace_id)) {
    std::string started = (*position)["s"], id = (*position)["i"];
    // This must mirror the ORDER BY below. The id breaks ties: after a row started at T with id
    // "b", the next page begins with an "a" also started at T, then goes on to earlier times. The
    // start time fills two placeholders, hence its two entries in values.
    sql += " AND (started_at < ? OR (started_at = ? AND id < ?))";
    values.insert(values.end(), {started, started, id});
  }
  // One row beyond the page is asked for, to learn whether more follow. With a limit of 50 the
  // query may return 51 rows; the last one sets more and is not sent.
  SQLite::Statement rows(context.db, sql + " ORDER BY started_at DESC, id DESC LIMIT " + std::to_string(limit + 1));
  bind_list(rows, values);
  nlohmann::json audits = nlohmann::json::array();
  nlohmann::json position;
  bool more = false;
  while (rows.executeStep()) {
    if (static_cast<std::int64_t>(audits.size()) == limit) {
      more = true;
      break;
    }
    std::string id = rows.getColumn(0).getString();
    audits.push_back(classic_audit_row(context.db, find_audit(context.db, workspace_id, id)));
    // Overwritten on each turn, so after the loop it names the last row sent, not the extra one
    // that ended the loop.
    position = {{"s", rows.getColumn(1).getString()}, {"i", id}};
  }
  // The token is null on the last page. Otherwise the client hands it back as last_evaluated_key,
  // where position_of reads it.
  context.send_json(200, {{"audits", audits},
                          {"last_evaluated_token", more ? nlohmann::json(sign_cursor(context.service.cursor_key,
                                                                                     workspace_id, position))
                                                        : nlohmann::json()}});
}

void classic_start_audit(RequestContext& context) {
  auto body = json_object_body(context.request);
  // A location is not among the fields let through; the one to count at is settled below by
  // stock_location, called with no location named.
  refuse_unknown_fields(body, {"scope", "category"}, "an audit");
  AuditStart start = audit_start_of(context, body);
  create_once(context, body, [&] {
    start.location_id = stock_location(context.db, start.workspace_id, std::nullopt);
    std::string id = start_audit(context.db, start, audit_actor(context));
    return StoredAnswer{201, classic_audit_row(context.db, find_audit(context.db, start.workspace_id, id))};
  });
}

void classic_get_audit(RequestContext& context) {
  context.send_json(200, classic_audit_detail(context.db, requested_audit(context)));
}

void classic_submit_scan(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string code = required_text_field(body, "code", kMaxCodeLength);
  answer_write(context, [&] {
    // A duplicate or unexpected code is told through the outcome field of an ordinary answer. The
    // code goes back as it was sent, beside whatever the scan found.
    ScanResult scan = scan_code(context.db, requested_audit(context), code, audit_actor(context), false);
    return nlohmann::json{{"code", code},
                          {"outcome", outcome_name(scan.kind)},
                          {"store_serial", text_or_null(scan.store_serial)},
                          {"sku", text_or_null(scan.sku)},
                          {"product_name", text_or_null(scan.product_name)},
                          {"scanned_at", text_or_null(scan.scanned_at)}};
  });
}

void classic_mark_missing(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string unit = required_text_field(body, "expected_unit_id", kMaxIdLength);
  answer_write(context, [&] {
    // The unit is marked before the answer is built, so both the unit row and the summary show it
    // as missing.
    AuditRow audit = requested_audit(context);
    std::string id = mark_unit_missing(context.db, audit, unit, audit_actor(context));
    return nlohmann::json{{"unit", classic_audit_unit(context.db, id)},
                          {"summary", classic_audit_summary(context.db, audit.id)}};
  });
}

void classic_complete_audit(RequestContext& context) { close_with(context, "completed"); }

void classic_cancel_audit(RequestContext& context) { close_with(context, "cancelled"); }

}  // namespace qmh::service
