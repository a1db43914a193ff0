#include "rest/inventory/product_sku.h"

#include <SQLiteCpp/Statement.h>

#include <cctype>

#include "db/sql.h"

namespace qmh::service {
namespace {

// Up to three letters of a word, upper-cased.
std::string letters_of(const std::optional<std::string>& text) {
  std::string letters;
  for (unsigned char c : text.value_or(""))
    if (std::isalpha(c) && letters.size() < 3) letters += static_cast<char>(std::toupper(c));
  return letters;
}

}  // namespace

bool sku_in_use(SQLite::Database& db, const std::string& workspace_id, const std::string& sku,
                const std::string& except_id) {
  SQLite::Statement row(db, "SELECT 1 FROM products WHERE workspace_id = ? AND sku = ? AND id <> ?");
  bind_all(row, workspace_id, sku, except_id);
  return row.executeStep();
}

std::string generated_sku(SQLite::Database& db, const std::string& workspace_id,
                          const std::optional<std::string>& category_id, const std::optional<std::string>& brand) {
  std::optional<std::string> category;
  if (category_id) {
    SQLite::Statement row(db, "SELECT name FROM categories WHERE id = ?");
    bind_all(row, *category_id);
    if (row.executeStep()) category = row.getColumn(0).getString();
  }
  std::string prefix = "QMH-";
  for (const auto& part : {letters_of(category), letters_of(brand)})
    if (!part.empty()) prefix += part + "-";
  for (int number = 1;; ++number) {
    std::string digits = std::to_string(number);
    std::string sku = prefix + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
    if (!sku_in_use(db, workspace_id, sku, "")) return sku;
  }
}

}  // namespace qmh::service
