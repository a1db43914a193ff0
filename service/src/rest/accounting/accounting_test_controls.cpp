// Test control of the ledger: the day it counts as today, so a flow can
// close the month a pinned clock has just ended.
#include "db/sql.h"
#include "rest/accounting/accounting_routes.h"
#include "rest/accounting/ledger_days.h"
#include "rest/day_field.h"
#include "rest/json_body.h"

namespace qmh::service {
namespace {

void set_ledger_today(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"today"}, "the ledger's today");
  auto today = optional_day(body, "today");
  WriteTransaction transaction(context.db);
  pin_ledger_today(context.db, today ? &*today : nullptr);
  transaction.commit();
  context.send_json(200, {{"today", ledger_today(context.db, context.now())}});
}

}  // namespace

void install_accounting_test_controls(ApiRouter& router) {
  router.post("/__test__/ledger-today", Access::anyone(), set_ledger_today);
}

}  // namespace qmh::service
