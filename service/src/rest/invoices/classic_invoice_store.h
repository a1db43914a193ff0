#pragma once
// Writing an older-shape invoice: its fields, its lines with their MSRP and
// the amounts the service computes from them.
#include <SQLiteCpp/Database.h>

#include <string>

#include "rest/invoices/classic_invoice_body.h"
#include "rest/stock/stock_ledger.h"

namespace qmh::service {

// A new draft with the workspace's next number; its id.
std::string insert_classic_invoice(SQLite::Database& db, const std::string& workspace_id, const ClassicInvoiceInput& input,
                                   const std::string& now);

// Every field the older editor sends replaces the stored one; the cause names the workspace and the actor of
// the movements of an issued invoice's units.
void update_classic_invoice(SQLite::Database& db, MovementCause cause, const std::string& id,
                            const ClassicInvoiceInput& input, const std::string& now);

// The sum of the payments, and the status it makes: paid once nothing is owed, sent again when it is.
void settle_classic_payments(SQLite::Database& db, const std::string& workspace_id, const std::string& id,
                             const std::string& now);

}  // namespace qmh::service
