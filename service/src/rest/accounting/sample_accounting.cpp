/*
 * Fills the sample workspaces with a chart of accounts, journal entries for the year to date and
 * two fiscal years, then seeds the tracker. Entries are first gathered in memory, from fixed
 * monthly figures and from the invoices and returns already in the database, so those must be
 * seeded before. Ledger::write then drops future dates, sorts the rest and inserts them. The chart
 * has to exist before any line is built, because lines find their account ids through it.
 */
#include "rest/accounting/sample_accounting.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/accounting/journal_entries.h"
#include "rest/accounting/ledger_days.h"
#include "rest/accounting/sample_tracker.h"
#include "rest/invoices/invoice_state.h"
#include "rest/invoices/sample_invoices.h"

namespace qmh::service::sample {
namespace {

struct ChartRow {
  const char* code;
  const char* name;
  const char* type;
  const char* subtype;
  bool is_default;
};

// The seeding code refers to accounts by these codes, so removing or renaming one that it uses
// makes Ledger::line throw.
const ChartRow kChart[] = {
    {"1000", "Cash on hand", "asset", "cash", true},
    {"1010", "Operating bank account", "asset", "bank", true},
    {"1100", "Accounts receivable", "asset", "accounts_receivable", true},
    {"1200", "Inventory", "asset", "inventory_asset", true},
    {"1300", "Prepaid insurance", "asset", "other_asset", false},
    {"1500", "Shop equipment", "asset", "fixed_asset", false},
    {"2000", "Accounts payable", "liability", "accounts_payable", true},
    {"2100", "Business credit card", "liability", "credit_card", false},
    {"2200", "Sales tax payable", "liability", "other_liability", true},
    {"2300", "Store credit issued", "liability", "other_liability", false},
    {"3000", "Owner’s equity", "equity", "owner_equity", true},
    {"3100", "Retained earnings", "equity", "retained_earnings", true},
    {"4000", "Product sales", "income", "sales_income", true},
    {"4100", "Installation & service", "income", "service_income", false},
    {"4900", "Other income", "income", "other_income", false},
    {"5000", "Cost of goods sold", "expense", "cost_of_goods_sold", true},
    {"6000", "Rent", "expense", "operating_expense", false},
    {"6100", "Payroll", "expense", "operating_expense", false},
    {"6200", "Utilities", "expense", "operating_expense", false},
    {"6300", "Software & subscriptions", "expense", "operating_expense", false},
    {"6400", "Delivery & fuel", "expense", "operating_expense", false},
    {"6500", "Advertising", "expense", "operating_expense", false},
    {"6700", "Insurance", "expense", "operating_expense", false},
    {"6800", "Office supplies", "expense", "operating_expense", false},
    {"6900", "Bank fees", "expense", "other_expense", false},
};

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

constexpr const char* kSystem = "System";

// An entry waiting to be written. The date is "YYYY-MM-DD" and is compared as text. Entries are
// built by position, so the order of the members matters. `misposting` marks the entry whose id
// and number write() remembers, and `correction` the one that is then tied to it as its reversal.
struct SeedEntry {
  std::string date;
  std::string description;
  std::vector<EntryLine> lines;
  std::optional<EntryLink> link;
  bool draft = false;
  bool misposting = false;
  bool correction = false;
};

// Holds one workspace's account ids by code while its ledger is seeded. add_chart fills the map
// and must run first; the line builders only read it. The database is held by reference and has to
// outlive the object.
class Ledger {
 public:
  Ledger(SQLite::Database& db, std::string workspace_id) : db_(db), workspace_id_(std::move(workspace_id)) {}

  void add_chart(const std::string& stamp) {
    for (const auto& row : kChart) {
      std::string id = random_uuid();
      accounts_[row.code] = id;
      // Account 6500 alone starts inactive.
      execute(db_,
              "INSERT INTO ledger_accounts (id, workspace_id, account_code, name, account_type, account_subtype, is_default, "
              "is_active, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              id, workspace_id_, std::string(row.code), std::string(row.name), std::string(row.type), std::string(row.subtype),
              row.is_default ? 1 : 0, std::string(row.code) == "6500" ? 0 : 1, stamp, stamp);
    }
  }

  // Amounts are in cents, with one side 0. An unknown code throws out_of_range, as does any code
  // before add_chart has run.
  EntryLine line(const char* code, std::int64_t debit, std::int64_t credit, std::optional<std::string> memo = std::nullopt) const {
    return {accounts_.at(code), debit, credit, std::move(memo)};
  }

  // The same amount on both sides, so the entry balances by construction.
  std::vector<EntryLine> both(const char* debited, const char* credited, std::int64_t cents) const {
    return {line(debited, cents, 0), line(credited, 0, cents)};
  }

  const std::string& account(const char* code) const { return accounts_.at(code); }

  // Every entry dated today or before, numbered by date; the mis-posting's reversal names it.
  void write(std::vector<SeedEntry> entries, const std::string& today, const std::string& stamp) {
    // Callers may therefore add entries without checking the date: a supplier payment due next
    // month simply drops out, and the debt stays open in 2000.
    std::erase_if(entries, [&](const SeedEntry& entry) { return entry.date > today; });
    // Stable, so entries of the same day keep the order in which they were gathered.
    std::stable_sort(entries.begin(), entries.end(), [](const SeedEntry& a, const SeedEntry& b) { return a.date < b.date; });
    std::optional<std::string> misposted;
    std::string misposted_number;
    for (const auto& seed : entries) {
      NewEntry entry{{seed.date, seed.description, !seed.draft, seed.lines}, seed.link, std::nullopt, std::string(kSystem)};
      // The mis-posting is dated a day before its correction, so after sorting its id is already
      // known here. If its date is still to come, both have been dropped.
      if (seed.correction && misposted) {
        entry.reverses_id = misposted;
        entry.values.description = "Reversal of " + misposted_number + ": Office supplies — printer paper and toner";
      }
      std::string id = insert_entry(db_, workspace_id_, entry, stamp);
      if (seed.misposting) {
        misposted = id;
        // insert_entry returns only the id, so the number that the reversal's description quotes
        // is read back from the row.
        SQLite::Statement number(db_, "SELECT entry_number FROM journal_entries WHERE id = ?");
        bind_all(number, id);
        number.executeStep();
        misposted_number = number.getColumn(0).getString();
      }
    }
  }

  // Writes last year and this year, each with twelve monthly periods starting in January. Periods
  // of last year are all closed; those of this year are closed when they end on or before
  // `last_closable`.
  void add_fiscal_years(int year, const std::string& last_closable, const std::string& stamp) {
    for (int label : {year - 1, year}) {
      std::string id = random_uuid();
      execute(db_, "INSERT INTO fiscal_years (id, workspace_id, year_label, start_month, created_at) VALUES (?, ?, ?, 1, ?)", id,
              workspace_id_, "FY" + std::to_string(label), stamp);
      for (int month = 1; month <= 12; ++month) {
        auto days = month_days(label, month);
        bool closed = label < year || days.last <= last_closable;
        execute(db_,
                "INSERT INTO fiscal_periods (id, workspace_id, fiscal_year_id, period_start, period_end, is_closed, created_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                random_uuid(), workspace_id_, id, days.first, days.last, closed ? 1 : 0, stamp);
      }
    }
  }

  const std::string& workspace_id() const { return workspace_id_; }

 private:
  SQLite::Database& db_;
  std::string workspace_id_;
  std::map<std::string, std::string> accounts_;
};

// Rounds instead of truncating, so a product that lands just under a whole cent does not lose one.
std::int64_t scaled(double dollars) { return std::llround(dollars * 100); }

// `current_month` counts from 0, as kMonthNames does, while `today_day` is the day of the month
// from 1. The result is neither sorted nor cut off at today; write() does both.
std::vector<SeedEntry> business_to_date(const Ledger& ledger, int year, int current_month, int today_day) {
  std::vector<SeedEntry> entries;
  // Dated the day before the year begins. The debits of 3,500, 42,000, 68,000, 2,400 and 18,000
  // add up to 133,900, as do the credits of 100,000 and 33,900.
  entries.push_back({std::to_string(year - 1) + "-12-31", "Opening balances",
                     {ledger.line("1000", scaled(3500), 0), ledger.line("1010", scaled(42000), 0), ledger.line("1200", scaled(68000), 0),
                      ledger.line("1300", scaled(2400), 0), ledger.line("1500", scaled(18000), 0), ledger.line("3000", 0, scaled(100000)),
                      ledger.line("3100", 0, scaled(33900))}});
  for (int m = 0; m <= current_month; ++m) {
    auto days = month_days(year, m + 1);
    bool current = m == current_month;
    // The sine moves the months up to 9% around 24,000.00, between 21,840.00 and 26,160.00, and
    // gives the same figures on each run. January, with m = 0, is exactly 24,000.00.
    std::int64_t base = scaled(24000 * (1 + 0.09 * std::sin(1.3 * m)));
    // The running month counts by days out of 30: half the base on the 15th, slightly more than
    // the base on the 31st.
    std::int64_t sales = current ? std::llround(static_cast<double>(base) * today_day / 30) : base;
    std::int64_t service = std::llround(static_cast<double>(sales) * 0.15);
    // Product sales are what remains after the rounded service share, so the two credits always
    // add up to the deposit. For January's 24,000.00 that is 3,600.00 service and 20,400.00
    // products, with a cost of 11,832.00.
    std::int64_t cost = std::llround(static_cast<double>(sales - service) * 0.58);
    // Finished months use the 28th, a day every month has. The running month uses today, so
    // write() keeps it.
    std::string summary_day = current ? days.first.substr(0, 8) + (today_day < 10 ? "0" : "") + std::to_string(today_day) : days.first.substr(0, 8) + "28";
    entries.push_back({summary_day,
                       std::string("POS sales summary — ") + kMonthNames[m] + (current ? " (month to date)" : ""),
                       {ledger.line("1010", sales, 0, "Card and transfer deposits"), ledger.line("4000", 0, sales - service),
                        ledger.line("4100", 0, service), ledger.line("5000", cost, 0), ledger.line("1200", 0, cost)}});
    entries.push_back({days.first, std::string("Rent — ") + kMonthNames[m], ledger.both("6000", "1010", scaled(2400))});
  }
  // In January there is no earlier month of this year, so the three entries fall in January itself
  // and appear only once their days have come.
  int previous = std::max(current_month - 1, 0);
  std::string prefix = month_days(year, previous + 1).first.substr(0, 8);
  // Supplies booked to 6500 by mistake, taken back the next day and booked again to 6800. Together
  // they leave 185.00 on 6800 owed on the credit card account 2100.
  SeedEntry misposting{prefix + "12", "Office supplies — printer paper and toner", ledger.both("6500", "2100", scaled(185))};
  misposting.misposting = true;
  SeedEntry correction{prefix + "13", "Reversal of office supplies posted to Advertising", ledger.both("2100", "6500", scaled(185))};
  correction.correction = true;
  entries.push_back(misposting);
  entries.push_back(correction);
  entries.push_back({prefix + "13", "Office supplies — printer paper and toner", ledger.both("6800", "2100", scaled(185))});
  return entries;
}

// The workspace's sample invoices issued and not cancelled, with their payments: the sale books the total
// against subtotal and tax, any rest (a delivery fee, say) as other income, and the cost of the items.
void add_invoice_entries(SQLite::Database& db, const Ledger& ledger, std::vector<SeedEntry>& entries) {
  // The limit on number_sequence keeps out invoices numbered after the sample ones.
  SQLite::Statement invoices(db,
                             "SELECT id, invoice_number, invoice_date, snapshot_customer_name, subtotal_cents, tax_cents, total_cents "
                             "FROM invoices WHERE workspace_id = ? AND status NOT IN ('draft', 'cancelled') AND number_sequence <= ? "
                             "ORDER BY number_sequence");
  bind_all(invoices, ledger.workspace_id(), kHarborSampleInvoiceCount);
  while (invoices.executeStep()) {
    std::string id = invoices.getColumn(0).getString();
    std::string number = invoices.getColumn(1).getString();
    std::string customer = invoices.getColumn(3).getString();
    std::int64_t subtotal = invoices.getColumn(4).getInt64();
    std::int64_t tax = invoices.getColumn(5).getInt64();
    std::int64_t total = invoices.getColumn(6).getInt64();
    // With a subtotal of 100.00, tax of 8.25 and a total of 113.25, the rest is 5.00 and is
    // credited to 4900. With a total of 103.25 it is -5.00 and is debited there instead, so the
    // entry balances either way.
    std::int64_t rest = total - subtotal - tax;
    // The same 58% share as in the monthly summaries; it is an estimate from the price, not the
    // products' recorded cost.
    std::int64_t cost = std::llround(static_cast<double>(subtotal) * 0.58);
    SeedEntry sale{invoices.getColumn(2).getString().substr(0, 10), "Sale to " + (customer.empty() ? std::string("Walk-in customer") : customer), {ledger.line("1100", total, 0), ledger.line("4000", 0, subtotal)},
                   EntryLink{"invoice", id, number}};
    if (tax != 0) sale.lines.push_back(ledger.line("2200", 0, tax));
    if (rest > 0) sale.lines.push_back(ledger.line("4900", 0, rest));
    if (rest < 0) sale.lines.push_back(ledger.line("4900", -rest, 0));
    sale.lines.push_back(ledger.line("5000", cost, 0, "Cost of items sold"));
    sale.lines.push_back(ledger.line("1200", 0, cost));
    entries.push_back(sale);
    // A payment without a method counts as Card. Its entry links to the invoice's id and number,
    // not to the payment's own.
    SQLite::Statement payments(db, "SELECT amount_cents, paid_at, IFNULL(method, 'Card') FROM invoice_payments WHERE invoice_id = ? ORDER BY created_at, id");
    bind_all(payments, id);
    while (payments.executeStep()) {
      std::string method = payments.getColumn(2).getString();
      // Only "Cash" goes to the cash account 1000; other methods go to the bank. The credit to
      // 1100 takes the amount off what the sale put there.
      entries.push_back({payments.getColumn(1).getString().substr(0, 10), method + " payment from " + (customer.empty() ? std::string("Walk-in customer") : customer),
                         ledger.both(method == "Cash" ? "1000" : "1010", "1100", payments.getColumn(0).getInt64()),
                         EntryLink{"invoice_payment", id, number}});
    }
  }
}

// The store credits of the sample returns, as credit memos.
void add_credit_memos(SQLite::Database& db, const Ledger& ledger, std::vector<SeedEntry>& entries) {
  // Store credits are recognised by the text in the notes. The inner join is there to apply the
  // invoice limit, so a return without an invoice gives no memo.
  SQLite::Statement returns(db,
                            "SELECT r.id, r.return_number, r.created_at, IFNULL(r.snapshot_customer_name, ''), IFNULL(r.snapshot_invoice_number, ''), "
                            "r.returned_quantity, r.snapshot_product_name, r.snapshot_unit_price_cents * r.returned_quantity "
                            "FROM returns r JOIN invoices i ON i.id = r.invoice_id "
                            "WHERE r.workspace_id = ? AND r.notes LIKE '%Resolution: Store credit%' AND i.number_sequence <= ? ORDER BY r.sequence");
  bind_all(returns, ledger.workspace_id(), kHarborSampleInvoiceCount);
  while (returns.executeStep()) {
    std::int64_t value = returns.getColumn(7).getInt64();
    std::string memo = std::to_string(returns.getColumn(5).getInt64()) + " × " + returns.getColumn(6).getString();
    // The sale is taken back through 4000 and owed through 2300. Stock and cost of goods sold are
    // left as they are.
    entries.push_back({returns.getColumn(2).getString().substr(0, 10),
                       "Store credit for " + returns.getColumn(3).getString() + " (" + returns.getColumn(4).getString() + ")",
                       {ledger.line("4000", value, 0, memo), ledger.line("2300", 0, value)},
                       EntryLink{"credit_memo", returns.getColumn(0).getString(), returns.getColumn(1).getString()}});
  }
}

// Small posted sales and purchases spread over the year to date, for benchmarks.
void add_bulk_entries(const Ledger& ledger, int year, const std::string& today, std::vector<SeedEntry>& entries) {
  // Debited and credited account; each pair shares its index with the name below.
  const char* const pairs[][2] = {{"1010", "4000"}, {"6800", "2100"}, {"1000", "4100"}, {"6400", "1010"}};
  const char* const names[] = {"Counter sale", "Shop supplies", "Service call", "Fuel"};
  for (int i = 0; i < kLargeEntryCount; ++i) {
    auto days = month_days(year, 1 + (i % 12));
    // Days run from 1 to 28, so every date exists in its month: i = 8 gives "09" and i = 9 gives
    // "10".
    std::string date = days.first.substr(0, 8) + (i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1);
    // Moved to today instead of left for write() to drop, so the number of entries does not depend
    // on the time of year.
    if (date > today) date = today;
    const auto& pair = pairs[i % 4];
    // Amounts run from 5.00 to 29.00 in steps of 0.25.
    entries.push_back({date, std::string(names[i % 4]) + " #" + std::to_string(i + 1), ledger.both(pair[0], pair[1], 500 + (i % 97) * 25)});
  }
}

// What the month's sales took from stock was bought on its first day, on 30 days' credit paid on the 10th of the
// month after: the stock the ledger holds stays the opening stock, never below it.
void add_stock_purchases(const Ledger& ledger, std::vector<SeedEntry>& entries) {
  std::map<std::string, std::int64_t> sold_by_month;  // "YYYY-MM" → the cost taken from stock
  // Counts what has been gathered so far, so this function must run after the others that credit
  // 1200. New entries are added only in the second loop, which walks the map, because growing the
  // vector here would invalidate the iteration.
  for (const auto& entry : entries)
    for (const auto& line : entry.lines)
      if (line.account_id == ledger.account("1200")) sold_by_month[entry.date.substr(0, 7)] += line.credit_cents;
  constexpr std::int64_t kHundredDollars = 10000;
  for (const auto& [month, sold] : sold_by_month) {
    // The opening balances debit 1200 without a credit, which leaves their month in the map with
    // 0.
    if (sold == 0) continue;
    // Rounds up to whole hundreds of dollars, in cents: 11,832.00 sold becomes 11,900.00 bought,
    // and 11,900.00 stays as it is.
    std::int64_t bought = (sold + kHundredDollars - 1) / kHundredDollars * kHundredDollars;
    int year = std::stoi(month.substr(0, 4));
    int number = std::stoi(month.substr(5, 2));
    std::string name = kMonthNames[number - 1];
    entries.push_back({month + "-01", "Stock purchase — " + name, ledger.both("1200", "2000", bought)});
    // The offset of 1 carries December's payment into January of the next year.
    entries.push_back({month_days(year, number, 1).first.substr(0, 8) + "10", "Supplier payment — " + name + " stock",
                       ledger.both("2000", "1010", bought)});
  }
}

// The order of the steps matters: the chart before any line, stock purchases after every entry
// that takes from stock, and the write last.
void seed_ledger(SQLite::Database& db, const std::string& workspace_id, std::int64_t now, bool large) {
  std::string today = day_of(now);
  int year = std::stoi(today.substr(0, 4));
  // Counted from 0 to index kMonthNames, so month_days below gets month + 1.
  int month = std::stoi(today.substr(5, 2)) - 1;
  int day = std::stoi(today.substr(8, 2));
  std::string stamp = iso_utc(now);
  Ledger ledger(db, workspace_id);
  // Dated before the opening balances of December 31, so no account is younger than its first
  // entry.
  ledger.add_chart(std::to_string(year - 1) + "-12-15T12:00:00Z");
  auto entries = business_to_date(ledger, year, month, day);
  add_invoice_entries(db, ledger, entries);
  add_credit_memos(db, ledger, entries);
  if (large) add_bulk_entries(ledger, year, today, entries);
  add_stock_purchases(ledger, entries);
  // The two drafts are dated today and added last, so the stable sort also writes them last. Being
  // unposted, they do not count in the reports.
  SeedEntry utilities{today, std::string("Accrued utilities — ") + kMonthNames[month],
                      {ledger.line("6200", scaled(480), 0, "Estimate; bill arrives next month"), ledger.line("2000", 0, scaled(480))}};
  utilities.draft = true;
  SeedEntry contribution{today, "Owner contribution — new tire balancer", ledger.both("1500", "3000", scaled(4200))};
  contribution.draft = true;
  entries.push_back(utilities);
  entries.push_back(contribution);
  ledger.write(std::move(entries), today, stamp);
  // The two latest months stay open: in May the offset of -2 gives March 31, which closes January
  // to March. In January it gives November 30 of last year, so no period of this year is closed.
  ledger.add_fiscal_years(year, month_days(year, month + 1, -2).last, stamp);
}

}  // namespace

// Only the first workspace can get the bulk entries; the second keeps the small set at either
// size.
void seed_accounting(SQLite::Database& db, std::int64_t now, SampleSize size) {
  seed_ledger(db, kHarborWorkspaceId, now, size == SampleSize::large);
  seed_ledger(db, kNorthwindWorkspaceId, now, false);
  seed_tracker(db, now, size);
}

}  // namespace qmh::service::sample
