/*
 * Makes, lists and retires the unit serials stored in product_serials. A new serial is a base text
 * from the product's row, a dash and a running number, and it is checked against the whole
 * workspace before it is inserted. Retiring sets a date instead of deleting, which is what lets
 * the numbering and the uniqueness check still see old serials. Generating expects the product to
 * exist, since its row is read without a check.
 */
#include "rest/inventory/store_serials.h"

#include <SQLiteCpp/Statement.h>

#include <cctype>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/json_body.h"

namespace qmh::service {
namespace {

// The model serial when the product has one, else "SN-" and the SKU's letters, digits and underscores.
std::string serial_base(SQLite::Database& db, const std::string& product_id) {
  SQLite::Statement row(db, "SELECT sku, vendor_serial_number FROM products WHERE id = ?");
  bind_all(row, product_id);
  row.executeStep();
  std::string model = trimmed(row.getColumn(1).isNull() ? "" : row.getColumn(1).getString());
  // A model text that is empty after trimming counts as none and falls through to the SKU.
  if (!model.empty()) return model;
  std::string base = "SN-";
  // The bytes are unsigned because isalnum is undefined for negative values, and the 0x80 test
  // drops non-ASCII bytes whatever the locale. SKU "AB-12_x" gives "SN-AB12_x".
  for (unsigned char c : row.getColumn(0).getString())
    if (c < 0x80 && (std::isalnum(c) || c == '_')) base += static_cast<char>(c);
  return base;
}

// Pads to at least four digits: 7 becomes "0007", while 12345 stays as it is.
std::string padded(std::int64_t number) {
  std::string digits = std::to_string(number);
  return digits.size() < 4 ? std::string(4 - digits.size(), '0') + digits : digits;
}

// Retired serials count as taken too. NOCASE ignores the case of ASCII letters, so "ab-0001"
// blocks "AB-0001".
bool serial_taken(SQLite::Database& db, const std::string& workspace_id, const std::string& text) {
  SQLite::Statement row(db, "SELECT 1 FROM product_serials WHERE workspace_id = ? AND store_serial = ? COLLATE NOCASE");
  bind_all(row, workspace_id, text);
  return row.executeStep();
}

}  // namespace

nlohmann::json generate_serials(SQLite::Database& db, const std::string& workspace_id,
                                const std::string& product_id, std::int64_t count, const std::string& now_iso) {
  std::string base = serial_base(db, product_id);
  // Retired rows are included on purpose of the numbering; a product without serials yields 0, so
  // its first number tried is 1.
  SQLite::Statement last(db, "SELECT IFNULL(MAX(number), 0) FROM product_serials WHERE product_id = ?");
  bind_all(last, product_id);
  last.executeStep();
  std::int64_t number = last.getColumn(0).getInt64();

  nlohmann::json made = nlohmann::json::array();
  for (std::int64_t k = 0; k < count; ++k) {
    std::string text;
    // A taken text uses up its number. If the last number is 4 and another product holds the text
    // ending in 0005, this unit is stored with number 6.
    do text = base + "-" + padded(++number);
    while (serial_taken(db, workspace_id, text));
    std::string id = random_uuid();
    execute(db,
            "INSERT INTO product_serials (id, workspace_id, product_id, number, store_serial, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            id, workspace_id, product_id, number, text, now_iso);
    made.push_back({{"id", id}, {"store_serial", text}});
  }
  return made;
}

nlohmann::json current_serials(SQLite::Database& db, const std::string& product_id) {
  // Numbers only grow within a product, so ordering by number is ordering by age.
  SQLite::Statement rows(db, "SELECT id, store_serial FROM product_serials WHERE product_id = ? "
                             "AND retired_at IS NULL ORDER BY number");
  bind_all(rows, product_id);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep())
    list.push_back({{"id", rows.getColumn(0).getString()}, {"store_serial", rows.getColumn(1).getString()}});
  return list;
}

void retire_product_serials(SQLite::Database& db, const std::string& product_id, const std::string& now_iso) {
  // The retired_at condition keeps the dates of units that were retired earlier.
  execute(db, "UPDATE product_serials SET retired_at = ? WHERE product_id = ? AND retired_at IS NULL", now_iso,
          product_id);
}

}  // namespace qmh::service
