#pragma once
// The ledger's calendar days ("YYYY-MM-DD", compared as text) and its today.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

namespace qmh::service {

struct MonthDays {
  std::string first;
  std::string last;
};

// The calendar month `offset` months after month `month` (1 to 12) of `year`.
MonthDays month_days(int year, int month, int offset = 0);

// The day the tests pinned, else the clock's.
std::string ledger_today(SQLite::Database& db, std::int64_t now);

// Pins the ledger's today, or with nothing returns it to the clock.
void pin_ledger_today(SQLite::Database& db, const std::string* today);

}  // namespace qmh::service
