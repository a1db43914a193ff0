/*
 * Creates and deletes returns together with the stock that an exchange moves. create_return
 * settles the invoice, the line, the eligible units and the replacement before it writes anything,
 * then draws a number, takes the replacement out of stock and inserts the row. delete_return
 * undoes that for a return still received, giving the replacement back before the row goes. Both
 * make several writes that belong together, so they must run inside one transaction held by the
 * caller.
 */
#include "rest/returns/return_store.h"

#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/document_numbers.h"
#include "rest/returns/return_invoice.h"
#include "rest/stock/product_stock.h"
#include "rest/stock/stock_ledger.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// Empty customer details are stored as NULL, so the snapshot columns tell nothing known from a
// value.
std::optional<std::string> nullable_text(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

ApiError refused(const std::string& field, std::string message) {
  return ApiError(422, "validation_error", std::move(message), {{"field", field}});
}

// The replacement as the product row has it now; its name, sku and price are copied into the
// return as snapshots.
struct Replacement {
  std::string id;
  std::string name;
  std::string sku;
  std::int64_t price_cents;
};

// Looks the product up within the workspace, so an id from another workspace gets the same refusal
// as one that doesn't exist.
Replacement replacement_of(SQLite::Database& db, const std::string& workspace_id, const std::string& product_id) {
  return read_workspace_row(
      db, "SELECT id, name, sku, price_cents FROM products", workspace_id, product_id,
      refused("replacement_product_id", "Product " + product_id + " isn’t in this store’s inventory."),
      [](SQLite::Statement& row) {
        return Replacement{row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString(),
                           row.getColumn(3).getInt64()};
      });
}

std::string eligible_text(std::int64_t count, const std::string& invoice_number) {
  return "Only " + std::to_string(count) + (count == 1 ? " unit is" : " units are") +
         " still eligible for return on " + invoice_number + ".";
}

}  // namespace

std::string create_return(SQLite::Database& db, const std::string& workspace_id, const NewReturn& input,
                          const std::optional<std::string>& created_by, std::int64_t created_at) {
  std::string now = iso_utc(created_at);
  auto invoice = find_return_invoice(db, workspace_id, input.invoice_id);
  // find_return_invoice also matches on the invoice number, so the second test turns away a
  // reference that was really a number: a new return must give the id.
  if (!invoice || invoice->id != input.invoice_id) throw refused("invoice_id", "Linked invoice is required.");
  if (!invoice->returnable()) throw refused("invoice_id", "Drafts and cancelled invoices can’t be returned.");
  // The purchased quantity only helps choose between lines of one product. With lines of 2 and 5,
  // sending 5 picks the second; sending nothing picks the first.
  const auto* line = returned_line(*invoice, input.product_id, input.purchased_quantity);
  if (!line) throw refused("tenant_inventory_id", "Linked invoice is required.");
  if (input.returned_quantity < 1) throw refused("returned_quantity", "Return at least one unit.");
  // Earlier returns count against the line: with 5 bought on a single line and 3 already returned,
  // 2 are eligible, and asking for 3 is refused with "Only 2 units are still eligible".
  std::int64_t eligible = eligible_units(db, *invoice, *line);
  if (input.returned_quantity > eligible) throw refused("returned_quantity", eligible_text(eligible, invoice->number));

  std::optional<Replacement> replacement;
  if (input.exchange) {
    if (!input.replacement_product_id || input.replacement_quantity < 1)
      throw refused("replacement_product_id", "Choose the replacement product.");
    replacement = replacement_of(db, workspace_id, *input.replacement_product_id);
    // Stock is counted at the invoice's store, not across the workspace. A shortage is a 409
    // conflict instead of a 422, because the request is well formed and may succeed once stock
    // arrives.
    std::int64_t available = units_at(db, replacement->id, invoice->location_id);
    if (available < input.replacement_quantity)
      throw ApiError::conflict("insufficient_stock",
                               "Only " + std::to_string(available) + " " + replacement->name + " in stock for the exchange.",
                               {{"product_id", replacement->id}, {"available", available}});
  }

  std::string id = random_uuid();
  std::int64_t sequence = next_document_sequence(db, "returns", "sequence", workspace_id);
  // The first four characters of the creation time give the year. The sequence doesn't restart
  // with it, so 41 in December is followed by 42 in January under the new year's prefix.
  std::string number = document_number("RMA-" + now.substr(0, 4), sequence);
  // The number has to be drawn first because the movement names it. The new total is passed: 10 in
  // stock less an exchange of 2 sets 8.
  if (replacement)
    change_units(db, {workspace_id, "exchange", number, created_by, std::nullopt, created_at}, replacement->id,
                 invoice->location_id, units_at(db, replacement->id, invoice->location_id) - input.replacement_quantity);
  // Values are bound in the order of the column list, so a column added to one must go in the same
  // place in the other. The purchased quantity stored is the line's own, not the one sent. The
  // replacement columns are NULL on a plain return, and creator and time are bound twice because
  // creation also counts as the first update.
  execute(db,
          "INSERT INTO returns (id, workspace_id, location_id, sequence, return_number, status, action_type, notes, "
          "invoice_id, representative_id, snapshot_invoice_number, snapshot_invoice_date, snapshot_customer_name, "
          "snapshot_customer_email, snapshot_customer_phone, snapshot_customer_address, tenant_inventory_id, "
          "snapshot_product_name, snapshot_unit_price_cents, purchased_quantity, returned_quantity, "
          "replacement_product_id, replacement_product_name, replacement_sku, replacement_quantity, "
          "replacement_unit_price_cents, return_reason, condition_notes, internal_notes, created_by_name, "
          "updated_by_name, created_at, updated_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          id, workspace_id, invoice->location_id, sequence, number, input.status,
          std::string(input.exchange ? "exchange" : "return"), input.notes, invoice->id, invoice->representative_id,
          invoice->number, invoice->invoice_date, nullable_text(invoice->customer_name),
          nullable_text(invoice->customer_email), nullable_text(invoice->customer_phone),
          nullable_text(invoice->customer_address), line->product_id, line->product_name, line->unit_price_cents,
          line->quantity, input.returned_quantity, replacement ? std::optional(replacement->id) : std::nullopt,
          replacement ? std::optional(replacement->name) : std::nullopt,
          replacement ? std::optional(replacement->sku) : std::nullopt,
          replacement ? std::optional(input.replacement_quantity) : std::nullopt,
          replacement ? std::optional(replacement->price_cents) : std::nullopt, input.return_reason,
          input.condition_notes, input.internal_notes, created_by, created_by, now, now);
  return id;
}

void delete_return(SQLite::Database& db, const std::string& workspace_id, const std::string& id,
                   const std::optional<std::string>& deleted_by, std::int64_t deleted_at) {
  auto [status, location, replacement, quantity, number] = read_workspace_row(
      db, "SELECT status, location_id, replacement_product_id, replacement_quantity, return_number FROM returns",
      workspace_id, id, "Return not found.", [](SQLite::Statement& row) {
        // A plain return has no replacement quantity; NULL becomes 0 here, which keeps it out of
        // the stock step below.
        return std::tuple(row.getColumn(0).getString(), optional_text(row.getColumn(1)), optional_text(row.getColumn(2)),
                          row.getColumn(3).isNull() ? std::int64_t{0} : row.getColumn(3).getInt64(),
                          row.getColumn(4).getString());
      });
  if (status != "received")
    throw ApiError::conflict("invalid_transition", "Only returns that are still Received can be deleted.");
  // Reverses the exchange at the same store: 8 in stock plus the 2 handed out sets 10. If the
  // product has since left the workspace, the return is still deleted and no stock moves.
  if (replacement && quantity > 0 && product_in_workspace(db, workspace_id, *replacement))
    change_units(db, {workspace_id, "return_voided", number, deleted_by, std::nullopt, deleted_at}, *replacement,
                 location, units_at(db, *replacement, location) + quantity);
  execute(db, "DELETE FROM returns WHERE id = ? AND workspace_id = ?", id, workspace_id);
}

bool product_in_workspace(SQLite::Database& db, const std::string& workspace_id, const std::string& product_id) {
  return workspace_has(db, "products", workspace_id, product_id);
}

}  // namespace qmh::service
