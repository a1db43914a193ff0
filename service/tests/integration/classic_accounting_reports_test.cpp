// The older accounting page's figures and files: the profit and loss and
// the tax summary over active transactions, the dashboard's New York month
// and year, the four CSV reports (header, content type, CR LF rows, quoted
// and formula-guarded cells), and reports for accountants and up.
#include <chrono>
#include <map>
#include <sstream>

#include "rest/new_york_day.h"
#include "support/classic_shape.h"
#include "support/decompressed.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

// Rebuilds accounting figures from the listed transactions and accounts and compares the server's
// reports with them, mostly in whole cents so that binary fractions cannot cause a mismatch. The
// fixture turns the older answer shape on before a test, and its helpers depend on that because
// they pick lists out by field name. Years and months under test come from the current New York
// day, so the tests follow the calendar. The CSV downloads are checked first as text and then,
// through a client that leaves bodies undecoded, as compressed bytes.
const std::string kTransactions = "/api/v1/journal-entries";

class ClassicAccountingReportsTest : public StandInTest {
 protected:
  // The helpers below index answers by names such as transactions and accounts, so the older shape
  // must be on before a test body runs; without it the journal and account paths answer bare
  // arrays.
  void SetUp() override {
    StandInTest::SetUp();
    ask_classic(true);
  }

  // Uses EXPECT because a function that returns a value cannot hold a fatal ASSERT; after a wrong
  // status the failure is recorded and the body is still parsed.
  static nlohmann::json answer(const std::string& path) {
    Reply reply = api().get(path, sample::kAccountantId);
    EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
    return reply.json();
  }

  // A list field of the answer, kept (a range over a temporary answer's member would outlive it).
  static nlohmann::json listed(const std::string& path, const char* field) { return answer(path)[field]; }

  static std::map<std::string, std::string> account_types() {
    std::map<std::string, std::string> types;
    for (const auto& account : listed("/api/v1/accounts", "accounts")) types[account["account_id"]] = account["account_type"];
    return types;
  }

  // Per account, the active transactions of the days in cents, signed by the account's nature.
  static std::map<std::string, std::int64_t> expected_totals(const std::string& first, const std::string& last) {
    auto types = account_types();
    std::map<std::string, std::int64_t> totals;
    for (const auto& row : listed(kTransactions, "transactions")) {
      // Dates are text in year-month-day order, so plain string comparison orders them by day, and
      // both ends of the range count.
      std::string date = row["date"];
      if (row["status"] != "active" || date < first || date > last) continue;
      // Rounding matters: 19.99 * 100 comes out just under 1999 in binary floating point, and a
      // plain cast would drop it to 1998.
      std::int64_t cents = std::llround(row["amount"].get<double>() * 100);
      // True when account and transaction are both income or both not, so an expense on an expense
      // account adds, while an income entry of 5.00 on that account takes off 500. Accounts of
      // cost_of_goods_sold fall on the expense side.
      bool with_the_account = (types[row["account_id"]] == "income") == (row["transaction_type"] == "income");
      totals[row["account_id"]] += with_the_account ? cents : -cents;
    }
    return totals;
  }

  static std::int64_t cents(const nlohmann::json& number) { return std::llround(number.get<double>() * 100); }

  // Callers cut the year from the first 4 characters and the month from the first 7, so the result
  // has to keep the year-month-day form.
  static std::string today() { return new_york_day(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count()); }
};

TEST_F(ClassicAccountingReportsTest, TheProfitAndLossSumsTheActiveTransactions) {
  // Last year is complete on whatever day the test runs, which the twelve lease months below rely
  // on.
  const std::string year = std::to_string(std::stoi(today().substr(0, 4)) - 1);
  auto expected = expected_totals(year + "-01-01", year + "-12-31");
  auto report = answer("/api/v1/reports/profit-and-loss?start_date=" + year + "-01-01&end_date=" + year + "-12-31");
  std::map<std::string, std::int64_t> section_sums;
  std::size_t rows = 0;
  for (const char* section : {"income_rows", "cogs_rows", "expense_rows"})
    for (const auto& row : report[section]) {
      ++rows;
      // The map yields 0 for an account it does not hold, so a row for an account without active
      // transactions in the year has to total 0.
      EXPECT_EQ(cents(row["total"]), expected[row["account_id"]]) << row["account_name"];
      section_sums[section] += cents(row["total"]);
    }
  // By now the map holds the account of each row, so a lower row count means the report left out
  // an account that has transactions, and a higher one that an account came twice.
  EXPECT_EQ(rows, expected.size());
  EXPECT_EQ(cents(report["total_income"]), section_sums["income_rows"]);
  EXPECT_EQ(cents(report["total_cogs"]), section_sums["cogs_rows"]);
  EXPECT_EQ(cents(report["total_expenses"]), section_sums["expense_rows"]);
  EXPECT_EQ(cents(report["gross_profit"]), section_sums["income_rows"] - section_sums["cogs_rows"]);
  EXPECT_EQ(cents(report["net_profit"]), section_sums["income_rows"] - section_sums["cogs_rows"] - section_sums["expense_rows"]);
  EXPECT_TRUE(report["total_income"].is_number());

  // The voided duplicate lease counts nowhere: the lease account has twelve months of 2,400.00.
  for (const auto& row : report["expense_rows"]) {
    if (row["account_name"] == "Store Lease") {
      // That is 2,880,000 cents; a thirteenth month counted would make it 3,120,000.
      EXPECT_EQ(cents(row["total"]), 12 * 240000);
    }
  }

  auto empty = answer("/api/v1/reports/profit-and-loss?start_date=1990-01-01&end_date=1990-12-31");
  EXPECT_EQ(empty["income_rows"], nlohmann::json::array());
  EXPECT_EQ(empty["net_profit"], 0);
  for (const char* query : {"start_date=2026-01-01", "start_date=2026-13-01&end_date=2026-12-31", "start_date=2026-02-01&end_date=2026-01-31"})
    EXPECT_EQ(api().get(std::string("/api/v1/reports/profit-and-loss?") + query, sample::kAccountantId).status, 422) << query;
}

TEST_F(ClassicAccountingReportsTest, TheTaxSummaryOfAYear) {
  const std::string year = std::to_string(std::stoi(today().substr(0, 4)) - 1);
  auto pnl = answer("/api/v1/reports/profit-and-loss?start_date=" + year + "-01-01&end_date=" + year + "-12-31");
  auto tax = answer("/api/v1/accounting/reports/tax-summary?tax_year=" + year);
  EXPECT_EQ(tax["gross_income"], pnl["total_income"]);
  EXPECT_EQ(tax["total_cogs"], pnl["total_cogs"]);
  std::int64_t rows = 0;
  std::set<std::string> names;
  for (const auto& row : tax["deductible_expenses"]) {
    rows += cents(row["total"]);
    names.insert(row["category_name"]);
  }
  EXPECT_EQ(names.size(), tax["deductible_expenses"].size()) << "each category once";
  EXPECT_TRUE(names.contains("Occupancy"));
  EXPECT_FALSE(names.contains("Inventory Purchases")) << "costs of goods sold are not deductible expenses";
  EXPECT_EQ(cents(tax["total_deductible_expenses"]), rows);
  // The same expenses are grouped by category here and by account in the profit and loss, so the
  // two sums must meet.
  EXPECT_EQ(rows, cents(pnl["total_expenses"]));
  EXPECT_EQ(cents(tax["net_taxable_income"]), cents(tax["gross_income"]) - cents(tax["total_cogs"]) - rows);

  // An expense without a category is counted under Uncategorized.
  std::string utilities;
  for (const auto& account : listed("/api/v1/accounts", "accounts"))
    if (account["name"] == "Utilities") utilities = account["account_id"];
  ASSERT_EQ(api().send("POST", kTransactions, sample::kAccountantId,
                       nlohmann::json{{"date", year + "-07-04"}, {"description", "Fan repair"}, {"amount", "40.50"},
                                      {"transaction_type", "expense"}, {"account_id", utilities}, {"category_id", ""},
                                      {"reference_note", ""}, {"linked_invoice_id", ""}})
                .status,
            201);
  auto after = answer("/api/v1/accounting/reports/tax-summary?tax_year=" + year);
  nlohmann::json uncategorized;
  for (const auto& row : after["deductible_expenses"])
    if (row["category_name"] == "Uncategorized") uncategorized = row["total"];
  // The value stays null and fails here if no such row came back. The exact 40.5 also needs the
  // sample data to hold no other uncategorized expense in that year.
  EXPECT_EQ(uncategorized, 40.5);

  for (const char* year_text : {"", "26", "20x5", "02026", "0999"})
    EXPECT_EQ(api().get(std::string("/api/v1/accounting/reports/tax-summary?tax_year=") + year_text, sample::kAccountantId).status, 422)
        << year_text;
  auto empty = answer("/api/v1/accounting/reports/tax-summary?tax_year=1990");
  EXPECT_EQ(empty, (nlohmann::json{{"gross_income", 0}, {"deductible_expenses", nlohmann::json::array()}, {"total_deductible_expenses", 0},
                                   {"total_cogs", 0}, {"net_taxable_income", 0}}));
}

TEST_F(ClassicAccountingReportsTest, TheDashboardCountsTheNewYorkMonthAndYearToDate) {
  const std::string day = today();
  std::int64_t month_income = 0, month_expenses = 0, year_net = 0;
  for (const auto& row : listed(kTransactions, "transactions")) {
    std::string date = row["date"];
    if (row["status"] != "active" || date > day) continue;
    std::int64_t amount = cents(row["amount"]);
    bool income = row["transaction_type"] == "income";
    // The conditional picks which sum to add to. The sign follows the transaction type alone,
    // unlike expected_totals, which weighs the account's type as well.
    if (date.substr(0, 7) == day.substr(0, 7)) (income ? month_income : month_expenses) += amount;
    if (date.substr(0, 4) == day.substr(0, 4)) year_net += income ? amount : -amount;
  }
  auto figures = answer("/api/v1/accounting/dashboard");
  EXPECT_EQ(cents(figures["current_month_income"]), month_income);
  EXPECT_EQ(cents(figures["current_month_expenses"]), month_expenses);
  EXPECT_EQ(cents(figures["current_month_net"]), month_income - month_expenses);
  EXPECT_EQ(cents(figures["ytd_net"]), year_net);
}

// Cuts the text at each CR LF and drops the mark. For two one-letter rows start ends at 6, the
// text's size; without the last mark it would stop at 3 of 4 and the check would fail. A CR LF
// inside a quoted cell would cut too, so counting rows this way needs cells without one.
std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every row ends in CR LF";
  return lines;
}

TEST_F(ClassicAccountingReportsTest, TheCsvReportsStartWithTheirHeadersAndGuardFormulas) {
  // With the older shape off, the invoice answer further down can be counted by its own size,
  // without picking a list out of an envelope first.
  ask_classic(false);
  nlohmann::json product = {{"sku", "CSV-1"},   {"condition", "NEW"},  {"price", "12.50"},    {"cost", nullptr},       {"taxable", true},
                            {"quantity", 4},      {"reorder_point", 1}, {"category_id", nullptr}, {"brand", "Acme"},     {"supplier", "Parts, Inc."},
                            {"color", nullptr},   {"sales_description", "=1+1"}, {"vendor_serial_number", nullptr},
                            {"model_number", nullptr}, {"upc", nullptr}, {"bin_location", nullptr}};
  ASSERT_EQ(api().send("POST", "/api/v1/products", sample::kStaffId, product).status, 201);
  struct Case {
    const char* path;
    const char* header_start;
    std::size_t columns;
  };
  const Case cases[] = {
      {"/api/v1/reports/inventory", "Category,Item Name,Description,Barcode,barcode-no-slash,Prompt for Price,", 18},
      {"/api/v1/reports/invoices", "invoice_id,invoice_number,invoice_date,due_date,status,payment_terms,subtotal,", 25},
      {"/api/v1/reports/invoices/detail", "invoice_id,invoice_number,invoice_date,", 28},
      {"/api/v1/reports/returns", "return_exchange_id,return_number,invoice_id,invoice_number,customer_id,", 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Reply reply = api().get(c.path, sample::kAccountantId);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.header("Content-Type"), "text/csv; charset=utf-8");
    auto lines = crlf_lines(reply.body);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(c.header_start, 0), 0u) << lines[0];
    EXPECT_EQ(static_cast<std::size_t>(std::count(lines[0].begin(), lines[0].end(), ',')) + 1, c.columns);
    EXPECT_EQ(api().get(c.path, sample::kStaffId).status, 403);
  }
  Reply inventory = api().get("/api/v1/reports/inventory", sample::kAccountantId);
  // The apostrophe keeps a spreadsheet from running the text as a formula, and the supplier is
  // quoted for its comma. The searched text starts with the comma after the first cell and ends
  // with CR LF, so it pins the row from the second cell to its end.
  EXPECT_NE(inventory.body.find(",'=1+1,'=1+1,CSV-1,CSV-1,N,,12.50,N,Taxable,Y,Y,'=1+1,,1,\"Parts, Inc.\",4,\r\n"), std::string::npos)
      << inventory.body;
  // One summary row per invoice, as many as the suite lists.
  auto invoices = api().get("/api/v1/invoices", sample::kAccountantId).json();
  EXPECT_EQ(crlf_lines(api().get("/api/v1/reports/invoices", sample::kAccountantId).body).size(), invoices.size() + 1);
}

// A report as the client asked for it, undecoded.
httplib::Result raw_report(const std::string& path, const std::string& accept_encoding) {
  auto client = StandInTest::server().client();
  // The library would otherwise decode the body on arrival, and the test could not compare
  // Content-Length with the bytes sent.
  client->set_decompress(false);
  httplib::Headers headers{{"Authorization", "Bearer " + StandInTest::minter().id_token(sample::kAccountantId)}};
  if (!accept_encoding.empty()) headers.emplace("Accept-Encoding", accept_encoding);
  return client->Get(path, headers);
}

TEST_F(ClassicAccountingReportsTest, ACsvReportLeavesCompressedAsTheServiceCompressesJson) {
  const std::string report = "/api/v1/reports/invoices/detail";
  auto plain = raw_report(report, "");
  ASSERT_TRUE(plain);
  ASSERT_GT(plain->body.size(), 4096u) << "the report must be big enough to be compressed";
  EXPECT_FALSE(plain->has_header("Content-Encoding"));
  struct Case {
    const char* accept_encoding;
    const char* coding;
    std::optional<std::string> (*decode)(const std::string&);
  };
  // br wins when the client offers it, though it is listed last; without it gzip is used, and
  // deflate is offered both times but not chosen.
  const Case cases[] = {{"gzip, deflate, br", "br", &unbrotlied}, {"gzip, deflate", "gzip", &gunzipped}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accept_encoding);
    auto answer = raw_report(report, c.accept_encoding);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "text/csv; charset=utf-8");
    EXPECT_EQ(answer->get_header_value("Content-Encoding"), c.coding);
    EXPECT_EQ(answer->get_header_value_count("Content-Encoding"), 1u);
    // Vary tells caches to keep answers per accepted coding, so a client without br is not handed
    // a stored br body.
    EXPECT_EQ(answer->get_header_value("Vary"), "Accept-Encoding");
    EXPECT_EQ(answer->get_header_value("Content-Length"), std::to_string(answer->body.size()));
    // decode returns an optional, and an empty one does not equal the plain text, so a decode
    // without a result fails here.
    EXPECT_EQ(c.decode(answer->body), plain->body);
  }
}

TEST_F(ClassicAccountingReportsTest, ReportsAreForAccountantsAndAbove) {
  const std::string year = today().substr(0, 4);
  const std::string paths[] = {"/api/v1/reports/profit-and-loss?start_date=" + year + "-01-01&end_date=" + year + "-12-31",
                               "/api/v1/accounting/reports/tax-summary?tax_year=" + year};
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_EQ(api().get(path, sample::kReadOnlyId).status, 403);
    EXPECT_EQ(api().get(path, sample::kStaffId).status, 403);
    EXPECT_EQ(api().get(path, sample::kAccountantId).status, 200);
    EXPECT_EQ(api().get(path, sample::kAdminId).status, 200);
  }
  EXPECT_EQ(api().get("/api/v1/accounting/dashboard", sample::kReadOnlyId).status, 200);
}

}  // namespace
}  // namespace qmh::service::testing
