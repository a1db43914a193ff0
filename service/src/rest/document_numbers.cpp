/*
 * Works out a workspace's next running number from the rows already stored and formats such
 * numbers for display.
 */
#include "rest/document_numbers.h"

#include <SQLiteCpp/Statement.h>

namespace qmh::service {

std::int64_t next_document_sequence(SQLite::Database& db, std::string_view table, std::string_view column,
                                    const std::string& workspace_id) {
  // Placeholders can stand only for values, so the table and column names are joined into the
  // text. MAX over no rows is NULL, which IFNULL turns into 0, so a workspace's first number is 1.
  SQLite::Statement row(db, "SELECT IFNULL(MAX(" + std::string(column) + "), 0) + 1 FROM " + std::string(table) +
                                " WHERE workspace_id = ?");
  row.bind(1, workspace_id);
  row.executeStep();
  return row.getColumn(0).getInt64();
}

std::string document_number(const std::string& prefix, std::int64_t sequence) {
  std::string digits = std::to_string(sequence);
  // 42 becomes "0042", while 12345 keeps its five digits; the check keeps the unsigned subtraction
  // from wrapping.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return prefix + "-" + digits;
}

}  // namespace qmh::service
