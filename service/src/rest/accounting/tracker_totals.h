#pragma once
// Sums over the tracker's active transactions between two days (both
// included), in cents. An account's total follows its nature: an income
// account adds its income transactions and takes off its expense ones (a
// refund), an expense or cost account the other way round.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qmh::service {

struct DayRange {
  std::string first;
  std::string last;
};

struct AccountTotal {
  std::string account_id;
  std::string account_name;
  std::string account_type;
  std::int64_t cents = 0;
};

// The accounts with transactions in the range, by name.
std::vector<AccountTotal> account_totals(SQLite::Database& db, const std::string& workspace_id, const DayRange& range);

struct CategoryTotal {
  std::string category_name;
  std::int64_t cents = 0;
};

// The expense accounts' totals by category name ("Uncategorized" for none), by name.
std::vector<CategoryTotal> expense_totals_by_category(SQLite::Database& db, const std::string& workspace_id,
                                                      const DayRange& range);

struct MoneyFlow {
  std::int64_t income = 0;
  std::int64_t expenses = 0;
};

// The income and the expense transactions' amounts, whatever their accounts.
MoneyFlow money_flow(SQLite::Database& db, const std::string& workspace_id, const DayRange& range);

}  // namespace qmh::service
