/*
 * Installs the invoice route groups on one router; the test controls are not among them and need
 * their own call.
 */
#include "rest/invoices/invoices_routes.h"

namespace qmh::service {

void install_invoices_routes(ApiRouter& router) {
  install_invoice_routes(router);
  install_invoice_status_routes(router);
  install_invoice_payment_routes(router);
  install_invoice_email_routes(router);
  install_invoice_preset_routes(router);
  install_classic_invoice_routes(router);
}

}  // namespace qmh::service
