/*
 * Does the ledger's month arithmetic and decides which day it takes as today. A row with id 1 in
 * ledger_clock overrides the clock: pin_ledger_today writes or removes it, and ledger_today looks
 * it up on each call.
 */
#include "rest/accounting/ledger_days.h"

#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <cstdio>

#include "db/sql.h"
#include "rest/invoices/invoice_state.h"

namespace qmh::service {
namespace {

// The zero padding is what lets days be compared as text: "2026-09-30" sorts before "2026-10-01".
std::string day_text(const std::chrono::year_month_day& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

}  // namespace

MonthDays month_days(int year, int month, int offset) {
  using namespace std::chrono;
  // Counting from January lets the sum carry over year ends: year 2026, month 1, offset -2 adds -2
  // months and gives November 2025.
  year_month first = year_month{std::chrono::year(year), std::chrono::month(1)} + months(month - 1 + offset);
  // `last` resolves to the month's real length, so February 2028 ends on the 29th.
  return {day_text(first / 1), day_text(year_month_day{first / last})};
}

std::string ledger_today(SQLite::Database& db, std::int64_t now) {
  SQLite::Statement row(db, "SELECT today FROM ledger_clock WHERE id = 1");
  return row.executeStep() ? row.getColumn(0).getString() : day_of(now);
}

void pin_ledger_today(SQLite::Database& db, const std::string* today) {
  // The upsert on id 1 keeps a single row, so a second pin replaces the first.
  if (today)
    execute(db, "INSERT INTO ledger_clock (id, today) VALUES (1, ?) ON CONFLICT(id) DO UPDATE SET today = excluded.today", *today);
  else
    execute(db, "DELETE FROM ledger_clock");
}

}  // namespace qmh::service
