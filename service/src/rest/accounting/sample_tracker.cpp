/*
 * Writes sample rows for one workspace at a time. Constructing a Tracker inserts the accounts and
 * categories and remembers their random ids by name; each later Booking names its account and
 * category, and book() turns those names into ids. Monthly bookings go in first, then invoices,
 * then the bulk rows of the large size. Apart from the ids, the rows depend only on the time
 * passed in, the size and the invoices already stored.
 */
#include "rest/accounting/sample_tracker.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/accounting/ledger_days.h"
#include "rest/accounting/tracker_records.h"
#include "rest/new_york_day.h"

namespace qmh::service::sample {
namespace {

struct AccountRow {
  const char* name;
  const char* type;
  bool is_default;
};

// The names are also lookup keys: a Booking must spell its account exactly as here. One account of
// each type is the default.
const AccountRow kAccounts[] = {
    {"Product Sales", "income", true},
    {"Service Revenue", "income", false},
    {"Cost of Goods Sold", "cost_of_goods_sold", true},
    {"Freight In", "cost_of_goods_sold", false},
    {"Store Lease", "expense", false},
    {"Utilities", "expense", false},
    {"Office Supplies", "expense", false},
    {"Marketing", "expense", false},
    {"General Expenses", "expense", true},
    {"Equipment Repairs", "expense", false},
};

// Miscellaneous is not listed because the Tracker constructor gets it from miscellaneous_category,
// which also marks it as default; a second entry here would duplicate it.
const char* const kCategories[] = {"Sales", "Inventory Purchases", "Occupancy", "Utilities", "Office", "Advertising", "Travel"};

// One transaction before its names are resolved to ids. The fields with defaults come last so that
// ordinary bookings can leave them out.
struct Booking {
  std::string date;
  std::string description;
  // Positive for income and expense alike; the type tells the direction.
  std::int64_t cents;
  const char* type;
  const char* account;
  const char* category;  // nullptr: none
  const char* note = nullptr;
  std::optional<std::string> invoice_id = std::nullopt;
  const char* status = "active";
};

// Holds a reference to the database, so it must not outlive it. One stamp serves as created_at and
// updated_at of all its rows.
class Tracker {
 public:
  Tracker(SQLite::Database& db, std::string workspace_id, std::string stamp)
      : db_(db), workspace_id_(std::move(workspace_id)), stamp_(std::move(stamp)) {
    for (const auto& row : kAccounts) {
      std::string id = random_uuid();
      accounts_[row.name] = id;
      execute(db_,
              "INSERT INTO tracker_accounts (id, workspace_id, name, account_type, is_default, created_at, updated_at) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
              id, workspace_id_, std::string(row.name), std::string(row.type), row.is_default ? 1 : 0, stamp_, stamp_);
    }
    // Reuses the category when the workspace already has one.
    categories_[kMiscellaneous] = miscellaneous_category(db_, workspace_id_, stamp_);
    for (const char* name : kCategories) {
      std::string id = random_uuid();
      categories_[name] = id;
      execute(db_, "INSERT INTO tracker_categories (id, workspace_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)", id,
              workspace_id_, std::string(name), stamp_, stamp_);
    }
  }

  // An account or category name missing from the maps makes at() throw std::out_of_range, so a
  // misspelt booking stops the seed instead of storing a broken link.
  void book(const Booking& booking) {
    execute(db_,
            "INSERT INTO tracker_transactions (id, workspace_id, transaction_date, description, amount_cents, transaction_type, "
            "account_id, category_id, reference_note, linked_invoice_id, status, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            random_uuid(), workspace_id_, booking.date, booking.description, booking.cents, std::string(booking.type),
            accounts_.at(booking.account), booking.category ? std::optional(categories_.at(booking.category)) : std::nullopt,
            nullable(booking.note), booking.invoice_id, std::string(booking.status), stamp_, stamp_);
  }

  const std::string& workspace_id() const { return workspace_id_; }

 private:
  SQLite::Database& db_;
  std::string workspace_id_;
  std::string stamp_;
  std::map<std::string, std::string> accounts_;
  std::map<std::string, std::string> categories_;
};

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Keeps the "YYYY-MM-" of the month's first day and pads the day to two digits: day 5 of March
// 2025 gives "2025-03-05". The padding keeps dates comparable as text.
std::string day_in(const MonthDays& month, int day) {
  return month.first.substr(0, 8) + (day < 10 ? "0" : "") + std::to_string(day);
}

// A month's business, its amounts varying from month to month; days after today are left out.
void book_month(Tracker& tracker, int year, int month, const std::string& today, bool duplicate_rent) {
  // The days booked below go no higher than 25, so they exist in February too.
  auto days = month_days(year, month);
  std::string name = std::string(kMonthNames[month - 1]) + " " + std::to_string(year);
  // A sine of month and year moves sales at most 12% around 820000 cents, between 721600 and
  // 918400, and gives the same figure on each run.
  std::int64_t sales = std::llround(820000 * (1 + 0.12 * std::sin(0.9 * month + year)));
  std::vector<Booking> bookings = {
      {day_in(days, 1), "Store lease — " + name, 240000, "expense", "Store Lease", "Occupancy"},
      {day_in(days, 5), "Counter sales — " + name, sales, "income", "Product Sales", "Sales"},
      {day_in(days, 12), "Stock purchase — " + name, sales * 55 / 100, "expense", "Cost of Goods Sold", "Inventory Purchases"},
      {day_in(days, 18), "Electricity and water — " + name, 31500 + month * 745, "expense", "Utilities", "Utilities"},
      {day_in(days, 20), "Installation jobs — " + name, 98000 + month * 1250, "income", "Service Revenue", nullptr},
  };
  if (month % 3 == 0)
    bookings.push_back({day_in(days, 22), "Local radio spots", 65000, "expense", "Marketing", "Advertising", "Quarterly campaign"});
  if (month % 2 == 1)
    bookings.push_back({day_in(days, 25), "Printer paper and toner", 12045, "expense", "Office Supplies", "Office", "Receipt kept in the binder"});
  if (month == 4 || month == 10)
    bookings.push_back({day_in(days, 8), "Freight for the spring and fall orders", 38000, "expense", "Freight In", nullptr});
  // Stored with status "void", so the sample data includes an entry that was cancelled rather than
  // removed.
  if (duplicate_rent)
    bookings.push_back({day_in(days, 2), "Store lease — " + name + " (entered twice)", 240000, "expense", "Store Lease", "Occupancy",
                        "Duplicate of the lease on the 1st", std::nullopt, "void"});
  for (const auto& booking : bookings)
    if (booking.date <= today) tracker.book(booking);
}

// The workspace's issued sample invoices, not cancelled, as product sales linked to them.
void book_invoices(SQLite::Database& db, Tracker& tracker, const std::string& today) {
  // Cutting invoice_date to ten characters leaves just the day. With a time attached, an invoice
  // of today would sort after today's date and be skipped below.
  SQLite::Statement invoices(db,
                             "SELECT id, invoice_number, substr(invoice_date, 1, 10), total_cents FROM invoices "
                             "WHERE workspace_id = ? AND number_sequence <= 7 AND status NOT IN ('draft', 'cancelled') "
                             "ORDER BY number_sequence");
  bind_all(invoices, tracker.workspace_id());
  while (invoices.executeStep()) {
    Booking sale{invoices.getColumn(2).getString(), "Invoice " + invoices.getColumn(1).getString(), invoices.getColumn(3).getInt64(),
                 "income", "Product Sales", "Sales"};
    // Set by name because note comes before it in Booking and stays null here.
    sale.invoice_id = invoices.getColumn(0).getString();
    if (sale.date <= today && sale.cents > 0) tracker.book(sale);
  }
}

// Small sales and costs over the last two years, for benchmarks.
void book_bulk(Tracker& tracker, std::int64_t now) {
  struct Kind {
    const char* description;
    const char* type;
    const char* account;
    const char* category;
  };
  const Kind kinds[] = {{"Counter sale", "income", "Product Sales", "Sales"},
                        {"Service call", "income", "Service Revenue", nullptr},
                        {"Restock", "expense", "Cost of Goods Sold", "Inventory Purchases"},
                        {"Shop supplies", "expense", "Office Supplies", "Office"},
                        {"Delivery fuel", "expense", "General Expenses", "Travel"}};
  // The date steps back a day per entry and starts over after 730. Since 730 is a multiple of 5, a
  // given day offset always gets the same kind. Amounts run from 1500 to 8604 cents. Entry i = 731
  // is a "Service call #732" one day back, at 1500 + 152 * 37 = 7124 cents.
  for (int i = 0; i < kLargeTransactionCount; ++i) {
    const auto& kind = kinds[i % 5];
    tracker.book({new_york_day(now - static_cast<std::int64_t>(i % 730) * 86400), std::string(kind.description) + " #" + std::to_string(i + 1),
                  1500 + (i % 193) * 37, kind.type, kind.account, kind.category});
  }
}

void seed_workspace_tracker(SQLite::Database& db, const std::string& workspace_id, std::int64_t now, bool large) {
  std::string today = new_york_day(now);
  int year = std::stoi(today.substr(0, 4));
  Tracker tracker(db, workspace_id, iso_utc(now));
  // Goes through all 24 months and leaves it to book_month to drop later days: on 2025-03-10,
  // March gets only its bookings of the 1st and 5th. The voided rent falls in last June, which is
  // past on any seed day.
  for (int y : {year - 1, year})
    for (int month = 1; month <= 12; ++month) book_month(tracker, y, month, today, y == year - 1 && month == 6);
  book_invoices(db, tracker, today);
  if (large) book_bulk(tracker, now);
}

}  // namespace

void seed_tracker(SQLite::Database& db, std::int64_t now, SampleSize size) {
  // Only Harbor Goods ever gets the bulk rows; Northwind stays small at either size.
  seed_workspace_tracker(db, kHarborWorkspaceId, now, size == SampleSize::large);
  seed_workspace_tracker(db, kNorthwindWorkspaceId, now, false);
}

}  // namespace qmh::service::sample
