/*
 * Keeps one row per representative and month, holding target and rate together. record_term_change
 * first looks for existing terms, then writes one or two rows through write_term. Months are text
 * of the form YYYY-MM-01, so comparing or sorting them as strings follows the calendar; month_of
 * builds that form and is_month_start checks it.
 */
#include "rest/representatives/representative_terms.h"

#include <SQLiteCpp/Statement.h>

#include <regex>

#include "db/sql.h"

namespace qmh::service {
namespace {

bool has_terms(SQLite::Database& db, const std::string& representative_id) {
  SQLite::Statement row(db, "SELECT 1 FROM representative_terms WHERE representative_id = ? LIMIT 1");
  row.bind(1, representative_id);
  return row.executeStep();
}

// The conflict clause needs a unique key over representative and month. A second change for the
// same month overwrites both values of that row.
void write_term(SQLite::Database& db, const std::string& representative_id, const RepresentativeTerm& term) {
  execute(db,
          "INSERT INTO representative_terms (representative_id, effective_month, monthly_target_cents, "
          "commission_rate) VALUES (?, ?, ?, ?) ON CONFLICT (representative_id, effective_month) DO UPDATE SET "
          "monthly_target_cents = excluded.monthly_target_cents, commission_rate = excluded.commission_rate",
          representative_id, term.effective_month, term.monthly_target_cents, term.commission_rate);
}

}  // namespace

// Cuts by position and checks nothing: "2024-03-15T10:00:00Z" gives "2024-03-01".
std::string month_of(const std::string& iso_timestamp) { return iso_timestamp.substr(0, 7) + "-01"; }

bool is_month_start(const std::string& text) {
  static const std::regex kMonthStart(R"(^\d{4}-(0[1-9]|1[0-2])-01$)");
  return std::regex_match(text, kMonthStart);
}

nlohmann::json terms_answer(SQLite::Database& db, const std::string& representative_id) {
  SQLite::Statement rows(db, "SELECT effective_month, monthly_target_cents, commission_rate FROM "
                             "representative_terms WHERE representative_id = ? ORDER BY effective_month");
  rows.bind(1, representative_id);
  nlohmann::json terms = nlohmann::json::array();
  while (rows.executeStep())
    terms.push_back({{"effective_month", rows.getColumn(0).getString()},
                     {"monthly_target", static_cast<double>(rows.getColumn(1).getInt64()) / 100},
                     {"commission_rate", rows.getColumn(2).getDouble()}});
  return terms;
}

void record_term_change(SQLite::Database& db, const std::string& representative_id,
                        const RepresentativeTerm& change, const RepresentativeTerm& former) {
  // Must run before the change is written, or has_terms would find that very row. Without terms,
  // values held since 2024-01-01 and a change from 2024-04-01 give two rows, so January to March
  // keep the old values. When the change starts in the former month or earlier, it is written
  // alone.
  if (!has_terms(db, representative_id) && former.effective_month < change.effective_month)
    write_term(db, representative_id, former);
  write_term(db, representative_id, change);
}

}  // namespace qmh::service
