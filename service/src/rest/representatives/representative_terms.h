#pragma once
// A representative's history of monthly targets and commission rates. A
// change of target or rate holds from its month on; earlier months keep what
// they had, also for a representative who had no terms before.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace qmh::service {

struct RepresentativeTerm {
  std::string effective_month;  // "YYYY-MM-01"
  std::int64_t monthly_target_cents;
  double commission_rate;
};

// "YYYY-MM-01" of a timestamp's month.
std::string month_of(const std::string& iso_timestamp);

// True for "YYYY-MM-01" of a month that exists.
bool is_month_start(const std::string& text);

// [{effective_month, monthly_target, commission_rate}], oldest first.
nlohmann::json terms_answer(SQLite::Database& db, const std::string& representative_id);

// Writes the term of its month, replacing one there was. `former` is what
// held before the change, from the representative's first month: written
// too when the representative had no terms yet.
void record_term_change(SQLite::Database& db, const std::string& representative_id,
                        const RepresentativeTerm& change, const RepresentativeTerm& former);

}  // namespace qmh::service
