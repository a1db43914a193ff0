#pragma once
// Issuing an invoice takes its lines' units from the invoice's store;
// cancelling an issued one puts them back. Custom items hold no stock.
#include <SQLiteCpp/Database.h>

#include "rest/invoices/invoice_state.h"

namespace qmh::service {

// 409 naming the first product whose units at the store are fewer than the lines ask for.
void take_invoice_stock(SQLite::Database& db, const std::string& workspace_id, const InvoiceState& invoice);

// Products deleted since the issue get nothing back.
void return_invoice_stock(SQLite::Database& db, const std::string& workspace_id, const InvoiceState& invoice);

}  // namespace qmh::service
