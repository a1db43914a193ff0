/*
 * Builds CSV text cell by cell in one growing string. Each cell method first calls separate, which
 * places the comma, and then write, which quotes where needed; blank stops after the first step.
 * end_row closes the line, and the row flag they share tells whether a comma is due.
 */
#include "rest/csv_rows.h"

#include "rest/money.h"

namespace qmh::service {
namespace {

bool reads_as_formula(std::string_view cell) {
  // Spreadsheets skip a leading tab or carriage return before reading a formula sign.
  return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
}

}  // namespace

CsvRows::CsvRows(std::string_view header) {
  text_ = header;
  text_ += "\r\n";
}

void CsvRows::separate() {
  if (row_started_) text_ += ',';
  row_started_ = true;
}

void CsvRows::write(std::string_view cell) {
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
    text_ += cell;
    return;
  }
  text_ += '"';
  for (char c : cell) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
}

CsvRows& CsvRows::text(std::string_view cell) {
  separate();
  // The apostrophe goes in before quoting, so it ends up inside the quotes: =A1,B1 is written as
  // "'=A1,B1".
  if (reads_as_formula(cell)) {
    std::string guarded = "'";
    guarded += cell;
    write(guarded);
  } else {
    write(cell);
  }
  return *this;
}

CsvRows& CsvRows::number(std::string_view cell) {
  separate();
  write(cell);
  return *this;
}

CsvRows& CsvRows::number(std::int64_t cell) { return number(std::to_string(cell)); }

CsvRows& CsvRows::cents(std::int64_t cell) { return number(dollars_text(cell)); }

CsvRows& CsvRows::blank() {
  // The separator alone makes the empty cell, keeping later cells in their columns.
  separate();
  return *this;
}

CsvRows& CsvRows::flag(bool cell) { return number(cell ? "true" : "false"); }

void CsvRows::end_row() {
  text_ += "\r\n";
  // Without this reset the next row would begin with a comma.
  row_started_ = false;
}

}  // namespace qmh::service
