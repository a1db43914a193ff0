#pragma once
// The stand-in's mail: sends land in the invoice_outbox table, and the test
// controls can queue failures that the next sends take in turn.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

#include "rest/invoices/invoice_state.h"

namespace qmh::service {

// The attached PDF's size in bytes; 0 without one; 422 for anything but a PDF in base64.
std::size_t attached_pdf_bytes(const nlohmann::json& body);

// The reason the next send fails, taken from the queue; nothing when none is queued.
std::optional<std::string> take_queued_failure(SQLite::Database& db);

void add_to_outbox(SQLite::Database& db, const std::string& workspace_id, const InvoiceState& invoice,
                   const std::string& recipient, std::size_t pdf_bytes, const std::string& now);

}  // namespace qmh::service
