// Test controls of the invoices: queue e-mail failures with a reason (any
// text, so a reason the app does not know can be tried) and read the outbox.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/invoices/invoices_routes.h"
#include "rest/json_body.h"

namespace qmh::service {
namespace {

// Stores one row for each failure to come, and confirms the reason and the number queued.
void queue_email_failures(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"reason", "times"}, "an e-mail failure");
  std::string reason = required_text_field(body, "reason", 60);
  // Without `times` one failure is queued; 3 would insert three equal rows, told apart by their
  // position.
  std::int64_t times = body.contains("times") ? required_whole_number(body, "times", 1, 100) : 1;
  // One transaction around the loop, so the requested failures are committed together.
  WriteTransaction transaction(context.db);
  for (std::int64_t i = 0; i < times; ++i)
    execute(context.db, "INSERT INTO invoice_email_failures (reason) VALUES (?)", reason);
  transaction.commit();
  context.send_json(201, {{"reason", reason}, {"times", times}});
}

// Reads across workspaces, which is why each entry carries its workspace_id.
void read_outbox(RequestContext& context) {
  // Entries with an equal sent_at fall back to rowid, which gives them a settled order.
  SQLite::Statement rows(context.db,
                         "SELECT invoice_id, invoice_number, recipient, pdf_attached, pdf_bytes, sent_at, workspace_id "
                         "FROM invoice_outbox ORDER BY sent_at, rowid");
  // Starts as an explicit array, so an empty outbox answers [] and not null.
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep())
    list.push_back({{"invoice_id", rows.getColumn(0).getString()},
                    {"invoice_number", rows.getColumn(1).getString()},
                    {"recipient", rows.getColumn(2).getString()},
                    {"pdf_attached", rows.getColumn(3).getInt() != 0},
                    {"pdf_bytes", rows.getColumn(4).getInt64()},
                    {"sent_at", rows.getColumn(5).getString()},
                    {"workspace_id", rows.getColumn(6).getString()}});
  context.send_json(200, list);
}

}  // namespace

// Neither handler reads an active workspace, so both work without a signed-in member.
void install_invoice_test_controls(ApiRouter& router) {
  router.post("/__test__/invoice-email-failures", Access::anyone(), queue_email_failures);
  router.get("/__test__/invoice-outbox", Access::anyone(), read_outbox);
}

}  // namespace qmh::service
