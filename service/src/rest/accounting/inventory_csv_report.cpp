// The inventory report in the column names of a point-of-sale import: the
// barcode is the UPC where the product has one, else its SKU.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/accounting/csv_reports.h"
#include "rest/csv_rows.h"

namespace qmh::service {
namespace {

// These 18 names are matched to the cells by position alone, so a column added, dropped or moved
// here needs the same change in the row code below.
constexpr const char* kHeader =
    "Category,Item Name,Description,Barcode,barcode-no-slash,Prompt for Price,Unit Cost,Price,Sold by Weight/Measure,"
    "Tax Category,Available for Sale on POS,Available for Sale Online,Online Item Name,Package Cost,Units/Package,"
    "Primary Vendor,Units on Hand,Modified By";

// Turns "12/34" into "1234" for the barcode-no-slash column.
std::string without_slashes(std::string text) {
  std::erase(text, '/');
  return text;
}

}  // namespace

std::string inventory_report_csv(SQLite::Database& db, const std::string& workspace_id) {
  // The left join keeps products without a category, with a blank name. NULLIF makes an empty
  // description or UPC count as missing, so the sales description or the SKU steps in. The loop
  // reads these columns by index.
  SQLite::Statement rows(db,
                         "SELECT IFNULL(c.name, ''), p.name, IFNULL(NULLIF(p.description, ''), IFNULL(p.sales_description, '')), "
                         "IFNULL(NULLIF(p.upc, ''), p.sku), p.price_cents, p.cost_cents, p.taxable, IFNULL(p.supplier, ''), "
                         "p.units_total FROM products p LEFT JOIN categories c ON c.id = p.category_id "
                         "WHERE p.workspace_id = ? ORDER BY c.name COLLATE NOCASE, p.name COLLATE NOCASE, p.sku");
  bind_all(rows, workspace_id);
  CsvRows csv(kHeader);
  while (rows.executeStep()) {
    std::string name = rows.getColumn(1).getString();
    std::string barcode = rows.getColumn(3).getString();
    std::int64_t price = rows.getColumn(4).getInt64();
    // An unknown cost becomes a blank cell, not 0.00, which would read as free. It fills both Unit
    // Cost and Package Cost, which agree because Units/Package is written as 1.
    auto cost = [&] { rows.getColumn(5).isNull() ? csv.blank() : csv.cents(rows.getColumn(5).getInt64()); };
    csv.text(rows.getColumn(0).getString()).text(name).text(rows.getColumn(2).getString()).text(barcode).text(without_slashes(barcode));
    // A price of 0 is exported as one to be asked for at the till.
    csv.text(price == 0 ? "Y" : "N");
    cost();
    csv.cents(price).text("N").text(rows.getColumn(6).getInt() != 0 ? "Taxable" : "Non-taxable").text("Y").text("Y").text(name);
    cost();
    // The closing blank fills Modified By and keeps the row as wide as the header.
    csv.number(1).text(rows.getColumn(7).getString()).number(rows.getColumn(8).getInt64()).blank();
    csv.end_row();
  }
  return csv.str();
}

}  // namespace qmh::service
