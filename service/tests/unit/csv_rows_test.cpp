// CSV text of the server reports: quoting, CR LF rows, and the apostrophe
// before a text that a spreadsheet would run as a formula, never before a
// number.
#include <gtest/gtest.h>

#include "rest/csv_rows.h"

namespace qmh::service {
namespace {

TEST(CsvRows, TextCellsAreQuotedAndGuarded) {
  struct Case {
    const char* name;
    std::string cell;
    std::string written;
  };
  const Case cases[] = {
      {"plain", "Drill", "Drill"},
      {"empty", "", ""},
      {"a comma", "Rent, Office", "\"Rent, Office\""},
      {"a quote", "12\" blade", "\"12\"\" blade\""},
      {"an LF", "two\nlines", "\"two\nlines\""},
      {"a CR", "two\rlines", "\"two\rlines\""},
      {"a formula", "=1+1", "'=1+1"},
      {"a plus", "+1 207 555", "'+1 207 555"},
      {"a minus", "-5", "'-5"},
      {"an at", "@SUM(A1)", "'@SUM(A1)"},
      {"a tab before a formula", "\t=1+1", "'\t=1+1"},
      {"a CR before a minus", "\r-5", "\"'\r-5\""},
      {"a guarded formula with a comma", "=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"an apostrophe inside", "O'Neil", "O'Neil"},
      {"a formula sign further in", "a=b", "a=b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CsvRows csv("h");
    csv.text(c.cell);
    csv.end_row();
    EXPECT_EQ(csv.str(), "h\r\n" + c.written + "\r\n");
  }
}

TEST(CsvRows, NumbersAreWrittenAsTheyAre) {
  CsvRows csv("a,b,c,d,e,f");
  csv.cents(-1250).cents(5).number(-3).number("0.0625").flag(true).blank();
  csv.end_row();
  csv.text("x").flag(false);
  csv.end_row();
  EXPECT_EQ(csv.str(), "a,b,c,d,e,f\r\n-12.50,0.05,-3,0.0625,true,\r\nx,false\r\n");
}

}  // namespace
}  // namespace qmh::service
