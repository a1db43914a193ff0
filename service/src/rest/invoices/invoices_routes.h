#pragma once
// The invoices domain: invoices with their lines, payments, status changes,
// e-mail and PDF, and the test controls that reach into the outbox.
#include "rest/api_router.h"

namespace qmh::service {

void install_invoice_routes(ApiRouter& router);
void install_invoice_status_routes(ApiRouter& router);
void install_invoice_payment_routes(ApiRouter& router);
void install_invoice_email_routes(ApiRouter& router);
void install_invoice_preset_routes(ApiRouter& router);
void install_classic_invoice_routes(ApiRouter& router);

void install_invoices_routes(ApiRouter& router);

// Under /__test__/, installed only with the test controls.
void install_invoice_test_controls(ApiRouter& router);

}  // namespace qmh::service
