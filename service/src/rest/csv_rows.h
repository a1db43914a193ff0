#pragma once
// CSV text for spreadsheets: rows end in CR LF, a cell holding a comma, a
// double quote, a CR or an LF is quoted with its quotes doubled, and a text
// cell that a spreadsheet would read as a formula (starting "=", "+", "-" or
// "@") is written after an apostrophe. Amounts and counts are not text, so a
// negative amount stays a number.
#include <cstdint>
#include <string>
#include <string_view>

namespace qmh::service {

class CsvRows {
 public:
  // A line written as it is: the fixed header line.
  explicit CsvRows(std::string_view header);

  CsvRows& text(std::string_view cell);
  CsvRows& number(std::string_view cell);
  CsvRows& number(std::int64_t cell);
  // Dollars with two decimals ("-12.50").
  CsvRows& cents(std::int64_t cell);
  CsvRows& blank();
  CsvRows& flag(bool cell);
  void end_row();

  const std::string& str() const { return text_; }

 private:
  void separate();
  void write(std::string_view cell);

  std::string text_;
  bool row_started_ = false;
};

}  // namespace qmh::service
