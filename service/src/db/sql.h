#pragma once
// Small helpers over SQLiteCpp statements: values bound in order in one call
// (optional texts as NULL, byte strings as blobs), optional values out, and
// write transactions that take the write lock at once (BEGIN IMMEDIATE), so
// two writers never deadlock upgrading a read.
#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/prepared_statement.h"

namespace qmh::service {

// For SQLite::Statement and PreparedStatement alike.
template <typename Statement>
void bind_optional(Statement& statement, int index, const std::optional<std::string>& value) {
  if (value)
    statement.bind(index, *value);
  else
    statement.bind(index);
}

template <typename Value>
void bind_value(SQLite::Statement& statement, int index, const std::optional<Value>& value);

inline void bind_value(SQLite::Statement& statement, int index, const std::vector<std::uint8_t>& bytes) {
  statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
}

template <typename Value>
void bind_value(SQLite::Statement& statement, int index, const Value& value) {
  statement.bind(index, value);
}

template <typename Value>
void bind_value(SQLite::Statement& statement, int index, const std::optional<Value>& value) {
  if (value)
    bind_value(statement, index, *value);
  else
    statement.bind(index);
}

// Binds the values to the parameters 1, 2, ... in order.
template <typename... Values>
void bind_all(SQLite::Statement& statement, const Values&... values) {
  int index = 0;
  (bind_value(statement, ++index, values), ...);
}

template <typename... Values>
void bind_all(PreparedStatement& statement, const Values&... values) {
  bind_all(statement.statement(), values...);
}

// Binds a list of any length to the parameters 1, 2, ..., as for "IN (?, ?, ?)".
template <typename Value>
void bind_list(SQLite::Statement& statement, const std::vector<Value>& values) {
  int index = 0;
  for (const auto& value : values) bind_value(statement, ++index, value);
}

// Runs one statement that returns no rows with these values, kept prepared
// by its connection; the rows it changed.
template <typename... Values>
int execute(SQLite::Database& db, std::string_view sql, const Values&... values) {
  PreparedStatement statement(db, sql);
  bind_all(statement.statement(), values...);
  return statement.exec();
}

// "?, ?, ?" for an IN list of n bound values.
inline std::string placeholders(std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += i ? ", ?" : "?";
  return text;
}

// A LIKE pattern (with ESCAPE '\') that finds the text anywhere, its wildcards taken literally.
inline std::string contains_pattern(std::string_view text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

// A text constant that may be nullptr, as a value that may be NULL.
inline std::optional<std::string> nullable(const char* text) {
  return text ? std::optional<std::string>(text) : std::nullopt;
}

inline std::optional<std::string> optional_text(const SQLite::Column& column) {
  if (column.isNull()) return std::nullopt;
  return column.getString();
}

class WriteTransaction {
 public:
  explicit WriteTransaction(SQLite::Database& db)
      : transaction_(db, SQLite::TransactionBehavior::IMMEDIATE) {}
  void commit() { transaction_.commit(); }

 private:
  SQLite::Transaction transaction_;
};

}  // namespace qmh::service
