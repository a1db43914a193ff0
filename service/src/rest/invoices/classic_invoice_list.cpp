// GET /api/v1/invoices for the older screens: pages of at most `limit`
// invoices, newest invoice date first, filtered by status, invoice dates and
// a search over number, customer, product names and serials. `last_key` is
// the signed position the previous page answered, sent back as its JSON text;
// one this service did not issue to this workspace is refused.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/cursor_token.h"
#include "rest/invoices/classic_invoice_answer.h"
#include "rest/invoices/classic_invoice_routes.h"
#include "service_state.h"

namespace qmh::service {
namespace {

constexpr int kDefaultLimit = 50;
// The refusal in limit_of spells this bound out in its text, so the two must change together.
constexpr int kMaxLimit = 200;

// An absent parameter reads as empty text, so `status=` and no status at all both mean no filter.
std::string param(const RequestContext& context, const char* name) {
  return context.request.has_param(name) ? context.request.get_param_value(name) : "";
}

// Text that std::stoi cannot read, or that overflows an int, throws and falls through to the same
// refusal as a number out of range: 0 and 201 are refused rather than clamped.
int limit_of(const RequestContext& context) {
  std::string text = param(context, "limit");
  if (text.empty()) return kDefaultLimit;
  try {
    int limit = std::stoi(text);
    if (limit >= 1 && limit <= kMaxLimit) return limit;
  } catch (const std::exception&) {
  }
  throw ApiError::invalid_field("limit", "must be a whole number from 1 to 200.");
}

// Escapes the LIKE wildcards and the backslash itself so that they match literally: 50%_a becomes
// %50\%\_a%. It works only where the SQL says ESCAPE '\', as each LIKE below does.
std::string like_pattern(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

// The page's position from the JSON text of an issued key (a bare key is read too).
std::optional<nlohmann::json> position_of(const RequestContext& context, const std::string& workspace_id) {
  std::string sent = param(context, "last_key");
  if (sent.empty() || sent == "null") return std::nullopt;
  // Parsing without exceptions yields a discarded value for text that is not JSON; a quoted key
  // loses its quotes here, and anything else goes to verify_cursor as it was sent.
  auto parsed = nlohmann::json::parse(sent, nullptr, false);
  std::string key = !parsed.is_discarded() && parsed.is_string() ? parsed.get<std::string>() : sent;
  auto position = verify_cursor(context.service.cursor_key, workspace_id, key);
  // Both members are checked to be text because the caller converts them to std::string unchecked.
  if (!position || !position->contains("d") || !position->contains("n") || !(*position)["d"].is_string() ||
      !(*position)["n"].is_string())
    throw ApiError::bad_request("invalid_cursor", "The list position is not valid; start again from the first page.");
  return position;
}

}  // namespace

void classic_list_invoices(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  int limit = limit_of(context);
  // Each condition added below appends its values in the order of its placeholders, since
  // bind_list gets one flat list.
  std::string sql = "SELECT i.id, i.invoice_date, i.invoice_number FROM invoices i WHERE i.workspace_id = ?";
  std::vector<std::string> values{workspace.id};
  if (auto status = param(context, "status"); !status.empty()) {
    sql += " AND i.status = ?";
    values.push_back(status);
  }
  if (auto start = param(context, "start_date"); !start.empty()) {
    sql += " AND i.invoice_date >= ?";
    values.push_back(start);
  }
  if (auto end = param(context, "end_date"); !end.empty()) {
    sql += " AND i.invoice_date <= ?";
    values.push_back(end);
  }
  if (auto search = param(context, "search"); !search.empty()) {
    sql += " AND (i.invoice_number LIKE ? ESCAPE '\\' OR i.snapshot_customer_name LIKE ? ESCAPE '\\' OR "
           "i.snapshot_customer_email LIKE ? ESCAPE '\\' OR EXISTS (SELECT 1 FROM invoice_lines l WHERE "
           "l.invoice_id = i.id AND (l.snapshot_product_name LIKE ? ESCAPE '\\' OR l.serial_units LIKE ? ESCAPE '\\')))";
    // One pattern for each of the five LIKE placeholders above.
    for (int i = 0; i < 5; ++i) values.push_back(like_pattern(search));
  }
  if (auto position = position_of(context, workspace.id)) {
    std::string day = (*position)["d"], number = (*position)["n"];
    // Mirrors the ORDER BY: after 2024-05-10 with number 0007 come the lower numbers of that day,
    // such as 0006, and then the earlier days. Changing one without the other would skip or repeat
    // invoices.
    sql += " AND (i.invoice_date < ? OR (i.invoice_date = ? AND i.invoice_number < ?))";
    values.insert(values.end(), {day, day, number});
  }
  // One row beyond the page tells whether another page follows, without a count.
  sql += " ORDER BY i.invoice_date DESC, i.invoice_number DESC LIMIT " + std::to_string(limit + 1);
  SQLite::Statement rows(context.db, sql);
  bind_list(rows, values);
  std::vector<std::string> ids;
  nlohmann::json position;
  bool more = false;
  while (rows.executeStep()) {
    // With a limit of 50 the 51st row only sets `more`; breaking before `position` is assigned
    // leaves it on the 50th, the last one answered, so the next page starts right after it.
    if (static_cast<int>(ids.size()) == limit) {
      more = true;
      break;
    }
    ids.push_back(rows.getColumn(0).getString());
    position = {{"d", rows.getColumn(1).getString()}, {"n", rows.getColumn(2).getString()}};
  }
  nlohmann::json answer = {{"invoices", classic_invoices_with_ids(context.db, workspace.id, ids)},
                           {"last_key", more ? nlohmann::json(sign_cursor(context.service.cursor_key, workspace.id, position))
                                             : nlohmann::json()}};
  context.send_json(200, answer);
}

}  // namespace qmh::service
