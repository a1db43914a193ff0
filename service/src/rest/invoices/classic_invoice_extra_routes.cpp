// Routes only the older screens use: editing and deleting a payment, a
// payment's receipt and an invoice's return history. The suite's shape has
// none of them.
#include "rest/invoices/classic_invoice_routes.h"
#include "rest/invoices/invoices_routes.h"
#include "rest/list_answer.h"

namespace qmh::service {

void install_classic_invoice_routes(ApiRouter& router) {
  router.put("/api/v1/invoices/([^/]+)/payments/([^/]+)", Access::tenant(Role::staff), classic_only(classic_update_payment));
  router.del("/api/v1/invoices/([^/]+)/payments/([^/]+)", Access::tenant(Role::staff), classic_only(classic_delete_payment));
  router.get("/api/v1/invoices/([^/]+)/payments/([^/]+)/receipt", Access::tenant(Role::read_only),
             classic_only(classic_payment_receipt));
  router.get("/api/v1/invoices/([^/]+)/returns", Access::tenant(Role::read_only),
             list_answer({"returns", "invoices", "invoice_lines"}, classic_only(classic_invoice_returns)));
}

}  // namespace qmh::service
