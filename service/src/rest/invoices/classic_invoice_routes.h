#pragma once
// The invoice resource as the older screens read and write it; the suite's
// routes hand a request here when its workspace answers in the older shape.
#include "rest/request_context.h"

namespace qmh::service {

void classic_list_invoices(RequestContext& context);
void classic_get_invoice(RequestContext& context);
void classic_create_invoice(RequestContext& context);
void classic_update_invoice(RequestContext& context);
void classic_delete_invoice(RequestContext& context);
void classic_change_status(RequestContext& context);
void classic_send_email(RequestContext& context);

void classic_record_payment(RequestContext& context);
void classic_update_payment(RequestContext& context);
void classic_delete_payment(RequestContext& context);
void classic_payment_receipt(RequestContext& context);
void classic_invoice_returns(RequestContext& context);

}  // namespace qmh::service
