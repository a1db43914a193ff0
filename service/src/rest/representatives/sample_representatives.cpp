#include "rest/representatives/sample_representatives.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "clock.h"
#include "db/sql.h"
#include "rest/representatives/representative_terms.h"

namespace qmh::service::sample {
namespace {

// The team joined this many months before the current one.
constexpr int kMonthsOfHistory = 14;

enum class History {
  joined,        // one term, from the month the representative joined
  rate_changed,  // and a second from the first month of this quarter
  none,          // no terms, as the older screens leave a representative
};

struct SampleRepresentative {
  const char* id;
  const char* workspace_id;
  const char* name;
  const char* email;
  const char* phone;
  const char* notes;  // nullptr: none
  const char* role;
  bool active;
  double rate;
  std::int64_t target_dollars;
  History history;
  // The rate since the first month of the current quarter, for History::rate_changed.
  double rate_this_quarter;
};

const SampleRepresentative kRepresentatives[] = {
    {kGraceHolmId, kHarborWorkspaceId, "Grace Holm", "grace.holm@harbor-goods.example", "(207) 555-0101",
     "Leads the trade accounts.", "Sales Manager", true, 2.5, 40000, History::joined, 0},
    {kTheoMarshId, kHarborWorkspaceId, "Theo Marsh", "theo.marsh@harbor-goods.example", "(207) 555-0102", nullptr,
     "Account Executive", true, 3, 25000, History::rate_changed, 3.5},
    {kPriyaNairId, kHarborWorkspaceId, "Priya Nair", "priya.nair@harbor-goods.example",
     "(207) 555-0103", "Fleet and marine customers.", "Account Executive", true, 3, 20000, History::joined, 0},
    {kJonasReyesId, kHarborWorkspaceId, "Jonas Reyes", "jonas.reyes@harbor-goods.example",
     "(207) 555-0104", nullptr, "Sales Associate", true, 4, 12000, History::joined, 0},
    {kWendyColeId, kHarborWorkspaceId, "Wendy Cole", "wendy.cole@harbor-goods.example",
     "(207) 555-0105", "On leave.", "Sales Associate", false, 3, 10000, History::none, 0},
    {kNorthwindRepresentativeId, kNorthwindWorkspaceId, "Elin Berg", "elin.berg@northwind-studio.example",
     "(503) 555-0110", nullptr, "Sales Manager", true, 3, 8000, History::joined, 0},
};

// "YYYY-MM-01" of the month `back` months before now's.
std::string month_before(std::int64_t now, int back) {
  std::time_t t = static_cast<std::time_t>(now);
  std::tm utc{};
  gmtime_r(&t, &utc);
  int months = (utc.tm_year + 1900) * 12 + utc.tm_mon - back;
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-01", months / 12, months % 12 + 1);
  return text;
}

// "YYYY-MM-01" of the first month of now's quarter.
std::string quarter_start(std::int64_t now) {
  std::time_t t = static_cast<std::time_t>(now);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return month_before(now, utc.tm_mon % 3);
}

void insert_representative(SQLite::Database& db, const SampleRepresentative& r, const std::string& created,
                           double current_rate) {
  execute(db,
          "INSERT INTO representatives (id, workspace_id, name, email, phone, notes, role, is_active, "
          "commission_rate, monthly_target_cents, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          r.id, r.workspace_id, r.name, r.email, r.phone, nullable(r.notes), r.role, r.active ? 1 : 0, current_rate,
          r.target_dollars * 100, created, created);
}

std::string two_digits(int n) {
  std::string number = std::to_string(n);
  number.insert(0, 2 - number.size(), '0');
  return number;
}

void seed_large_team(SQLite::Database& db, const std::string& created) {
  const char* const roles[] = {"Sales Manager", "Account Executive", "Sales Associate"};
  for (int i = 1; i <= kLargeRepresentativeCount; ++i) {
    std::string number = two_digits(i);
    std::string id = large_representative_id(i);
    std::string name = "Representative " + number;
    std::string email = "rep" + number + "@harbor-goods.example";
    std::string phone = "(207) 555-02" + number;
    SampleRepresentative r{id.c_str(), kHarborWorkspaceId, name.c_str(), email.c_str(), phone.c_str(), nullptr,
                           roles[i % 3], i % 10 != 0, 2 + (i % 5) * 0.5, 10000 + (i % 6) * 5000, History::joined, 0};
    insert_representative(db, r, created, r.rate);
    RepresentativeTerm term{month_of(created), r.target_dollars * 100, r.rate};
    record_term_change(db, id, term, term);
  }
}

}  // namespace

std::string large_representative_id(int n) { return "5eed0000-0000-4000-9000-0000000200" + two_digits(n); }

void seed_representatives(SQLite::Database& db, std::int64_t now, SampleSize size) {
  std::string joined = month_before(now, kMonthsOfHistory);
  std::string created = joined.substr(0, 8) + "10T00:00:00Z";
  std::string quarter = quarter_start(now);
  for (const auto& r : kRepresentatives) {
    bool changed = r.history == History::rate_changed;
    insert_representative(db, r, created, changed ? r.rate_this_quarter : r.rate);
    if (r.history == History::none) continue;
    RepresentativeTerm first{joined, r.target_dollars * 100, r.rate};
    record_term_change(db, r.id, first, first);
    if (changed) record_term_change(db, r.id, {quarter, r.target_dollars * 100, r.rate_this_quarter}, first);
  }
  if (size == SampleSize::large) seed_large_team(db, created);
}

}  // namespace qmh::service::sample
