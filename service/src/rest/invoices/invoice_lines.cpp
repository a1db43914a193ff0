/*
 * Turns an invoice's JSON lines into checked values, adds them up in whole cents and writes them
 * as rows. Parsing throws at the first bad line and changes no row, so a caller that parses before
 * it writes leaves the old lines alone when one is refused. Sums and rows both take a line's
 * subtotal from subtotal_cents(), so the two agree when given the same vector.
 */
#include "rest/invoices/invoice_lines.h"

#include <SQLiteCpp/Statement.h>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxLines = 500;
constexpr std::size_t kMaxSerials = 100;
constexpr std::size_t kMaxTextChars = 300;
constexpr std::int64_t kMaxQuantity = 100000;

void require_product(SQLite::Database& db, const std::string& workspace_id, const std::string& product_id) {
  if (!workspace_has(db, "products", workspace_id, product_id))
    throw ApiError::invalid_field("line_items", "names a product that is not in this workspace.");
}

nlohmann::json serials_of(const nlohmann::json& line) {
  auto it = line.find("serial_units");
  if (it == line.end() || it->is_null()) return nlohmann::json::array();
  if (!it->is_array() || it->size() > kMaxSerials)
    throw ApiError::invalid_field("line_items", "serial_units must be a list of at most 100 texts.");
  // size() counts UTF-8 bytes, so a serial with accented letters reaches the limit before 300
  // characters.
  for (const auto& serial : *it)
    if (!serial.is_string() || serial.get_ref<const std::string&>().size() > kMaxTextChars)
      throw ApiError::invalid_field("line_items", "serial_units must be a list of texts.");
  return *it;
}

InvoiceLineInput line_of(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& line) {
  if (!line.is_object()) throw ApiError::invalid_field("line_items", "must be a list of lines.");
  // subtotal and snapshot_unit_price may be sent but are not read: the stored subtotal comes from
  // unit_price and quantity, whatever sum the client made.
  refuse_unknown_fields(line, {"tenant_inventory_id", "snapshot_product_name", "snapshot_unit_price", "unit_price",
                               "quantity", "subtotal", "serial_units", "line_tax"},
                        "an invoice line");
  InvoiceLineInput input;
  input.product_id = optional_text_field(line, "tenant_inventory_id", kMaxTextChars);
  if (input.product_id) require_product(db, workspace_id, *input.product_id);
  input.name = required_text_field(line, "snapshot_product_name", kMaxTextChars);
  input.quantity = required_whole_number(line, "quantity", 1, kMaxQuantity);
  auto price = line.find("unit_price");
  if (price == line.end()) throw ApiError::invalid_field("unit_price", "is required.");
  input.unit_price_cents = rounded_cents_of(*price, "unit_price");
  // The tax is taken as sent, not worked out from a rate.
  auto tax = line.find("line_tax");
  input.line_tax_cents = tax == line.end() || tax->is_null() ? 0 : rounded_cents_of(*tax, "line_tax");
  input.serial_units = serials_of(line);
  return input;
}

}  // namespace

std::vector<InvoiceLineInput> invoice_lines_of(SQLite::Database& db, const std::string& workspace_id,
                                               const nlohmann::json& items) {
  // An empty list passes and gives no lines.
  if (!items.is_array() || items.size() > kMaxLines)
    throw ApiError::invalid_field("line_items", "must be a list of at most 500 lines.");
  std::vector<InvoiceLineInput> lines;
  for (const auto& item : items) lines.push_back(line_of(db, workspace_id, item));
  return lines;
}

// Two lines, 2 at 1050 cents with 147 tax and 1 at 500 without, plus a fee of 1000, give subtotal
// 2600, tax 147 and total 3747. The fee is in neither the subtotal nor the tax.
InvoiceAmounts invoice_amounts(const std::vector<InvoiceLineInput>& lines, std::int64_t delivery_fee_cents) {
  InvoiceAmounts amounts{0, 0, 0};
  for (const auto& line : lines) {
    amounts.subtotal_cents += line.subtotal_cents();
    amounts.tax_cents += line.line_tax_cents;
  }
  amounts.total_cents = amounts.subtotal_cents + amounts.tax_cents + delivery_fee_cents;
  return amounts;
}

// The delete and the inserts are separate statements and no transaction is opened here, so the
// caller's must wrap them; otherwise a failure midway leaves only part of the lines. Each call
// gives the lines new ids.
void replace_invoice_lines(SQLite::Database& db, const std::string& invoice_id,
                           const std::vector<InvoiceLineInput>& lines) {
  execute(db, "DELETE FROM invoice_lines WHERE invoice_id = ?", invoice_id);
  int position = 0;
  // Positions start at 1, and both price columns get the same unit price.
  for (const auto& line : lines)
    execute(db,
            "INSERT INTO invoice_lines (id, invoice_id, position, tenant_inventory_id, snapshot_product_name, "
            "snapshot_unit_price_cents, unit_price_cents, quantity, subtotal_cents, line_tax_cents, serial_units) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            random_uuid(), invoice_id, ++position, line.product_id, line.name, line.unit_price_cents,
            line.unit_price_cents, line.quantity, line.subtotal_cents(), line.line_tax_cents, line.serial_units.dump());
}

}  // namespace qmh::service
