#pragma once
// Issuing an invoice takes its lines' units from the invoice's store;
// cancelling an issued one puts them back. Custom items hold no stock.
#include <SQLiteCpp/Database.h>

#include "rest/invoices/invoice_state.h"
#include "rest/stock/stock_ledger.h"

namespace qmh::service {

// 409 naming the first product whose units at the store are fewer than the lines ask for.
// The cause names the workspace; each product's units write their movement.
void take_invoice_stock(SQLite::Database& db, const MovementCause& cause, const InvoiceState& invoice);

// Products deleted since the issue get nothing back.
void return_invoice_stock(SQLite::Database& db, const MovementCause& cause, const InvoiceState& invoice);

}  // namespace qmh::service
