/*
 * Writes the sample customer rows: a fixed table at every size and, at the large size, a generated
 * directory for the Harbor workspace as well. seed_customers turns `now` into one stamp that all
 * rows of both share as created_at and updated_at. Each generated row is derived from its number
 * alone, so apart from the stamp every run gives the same rows. The workspaces must be stored
 * first, because customers.workspace_id refers to them, and nothing here opens or commits a
 * transaction.
 */
#include "rest/customers/sample_customers.h"

#include <SQLiteCpp/Statement.h>

#include <iterator>
#include <string>

#include "clock.h"
#include "db/sql.h"

namespace qmh::service::sample {
namespace {

// The pointers refer to string literals and constants, so nothing is owned or freed. Fields marked
// "nullptr: none" go through nullable() when they are stored; the others are bound as they stand
// and must be set in every row.
struct SampleCustomer {
  const char* id;
  const char* workspace_id;
  const char* name;
  const char* company;  // nullptr: none
  const char* email;    // nullptr: none
  const char* phone;
  const char* city;     // nullptr: none
  const char* state;    // nullptr: none
  const char* address;  // nullptr: none
  // "ACTIVE" or "INACTIVE"; the table's CHECK refuses anything else and the seeding would fail.
  const char* status;
};

// Eleven of these rows belong to the Harbor workspace. kHarborCustomerCount in the header states
// that number by hand, so adding or removing such a row means changing the constant too. The ids
// are primary keys and must differ from each other.
const SampleCustomer kCustomers[] = {
    {kDanaWhitfieldId, kHarborWorkspaceId, "Dana Whitfield", "Whitfield Builders", "dana.whitfield@example.com",
     "+1 207 555-0141", "Portland", "ME", "14 Commercial St", "ACTIVE"},
    {"5eed0000-0000-4000-8000-000000010002", kHarborWorkspaceId, "Luis Ortega", "Bayside Auto Care",
     "luis.ortega@example.com", "+1 207 555-0162", "South Portland", "ME", "220 Broadway", "ACTIVE"},
    {"5eed0000-0000-4000-8000-000000010003", kHarborWorkspaceId, "Mei Tanaka", nullptr, "mei.tanaka@example.com",
     "+1 207 555-0187", "Portland", "ME", nullptr, "ACTIVE"},
    {"5eed0000-0000-4000-8000-000000010004", kHarborWorkspaceId, "Colm & Aoife Brennan", "Brennan & Sons Marine",
     "colm.brennan@example.com", "+1 207 555-0119", "Falmouth", "ME", "3 Town Landing Rd", "ACTIVE"},
    {"5eed0000-0000-4000-8000-000000010005", kHarborWorkspaceId, "Amara Osei", "Harborview Rentals", nullptr,
     "+1 207 555-0173", "Westbrook", "ME", nullptr, "ACTIVE"},
    {"5eed0000-0000-4000-8000-000000010006", kHarborWorkspaceId, "Ruth Calloway", "Calloway Fencing",
     "ruth.calloway@example.com", "+1 603 555-0125", "Portsmouth", "NH", "88 Market St", "INACTIVE"},
    {kCibaoId, kHarborWorkspaceId, "Cibao Builders Group", nullptr, "orders@cibaobuilders.example",
     "(207) 555-0142", "Portland", "ME", "44 Fore St", "ACTIVE"},
    {kMaleconId, kHarborWorkspaceId, "Malecon Auto Repair", nullptr, "service@malecon-auto.example",
     "(617) 555-0178", "Boston", "MA", "210 Dorchester Ave", "ACTIVE"},
    {kYaqueId, kHarborWorkspaceId, "Yaque Machinery", nullptr, "compras@yaque.example", "(212) 555-0155",
     "New York", "NY", "31 Water St", "ACTIVE"},
    // A customer in Pennsylvania, and one whose city is not known yet, for the statistics' markets.
    {"5eed0000-0000-4000-8000-00000001000a", kHarborWorkspaceId, "Hanna Kowalski", "Keystone Fabrication",
     "hanna.kowalski@example.com", "+1 215 555-0133", "Philadelphia", "PA", "1500 Market St", "ACTIVE"},
    {"5eed0000-0000-4000-8000-00000001000b", kHarborWorkspaceId, "Walt Pruitt", nullptr, "walt.pruitt@example.com",
     "+1 207 555-0108", nullptr, nullptr, nullptr, "ACTIVE"},
    {kNorthwindCustomerId, kNorthwindWorkspaceId, "Iris Lindgren", "Lindgren Gallery", "iris.lindgren@example.com",
     "+1 503 555-0190", "Portland", "OR", "410 NW 10th Ave", "ACTIVE"},
};

// The large directory's cities: most in Pennsylvania, so one state holds a full map of markets, the rest
// spread over other states, and one city the markets map has no coordinates for.
struct LargeCity {
  const char* city;
  const char* state;
};
// Its length matters to large_city(), which indexes it with numbers that are not multiples of
// five. With 56 entries every city is reached; with a length divisible by five, entries 0, 5, 10
// and so on would never be used.
const LargeCity kLargePennsylvania[] = {
    {"Philadelphia", "PA"}, {"Pittsburgh", "PA"},    {"Allentown", "PA"},     {"Erie", "PA"},          {"Reading", "PA"},
    {"Scranton", "PA"},     {"Bethlehem", "PA"},     {"Lancaster", "PA"},     {"Harrisburg", "PA"},    {"Altoona", "PA"},
    {"York", "PA"},         {"State College", "PA"}, {"Wilkes-Barre", "PA"},  {"Chester", "PA"},       {"Norristown", "PA"},
    {"Easton", "PA"},       {"Lebanon", "PA"},       {"Williamsport", "PA"},  {"Johnstown", "PA"},     {"McKeesport", "PA"},
    {"Pottstown", "PA"},    {"West Chester", "PA"},  {"King of Prussia", "PA"}, {"Levittown", "PA"},   {"Bensalem", "PA"},
    {"Upper Darby", "PA"},  {"Media", "PA"},         {"Doylestown", "PA"},    {"Carlisle", "PA"},      {"Chambersburg", "PA"},
    {"Gettysburg", "PA"},   {"Hershey", "PA"},       {"Pottsville", "PA"},    {"Stroudsburg", "PA"},   {"Sharon", "PA"},
    {"New Castle", "PA"},   {"Butler", "PA"},        {"Washington", "PA"},    {"Greensburg", "PA"},    {"Indiana", "PA"},
    {"Meadville", "PA"},    {"Oil City", "PA"},      {"Bradford", "PA"},      {"DuBois", "PA"},        {"Lock Haven", "PA"},
    {"Sunbury", "PA"},      {"Bloomsburg", "PA"},    {"Hanover", "PA"},       {"Monroeville", "PA"},   {"Bethel Park", "PA"},
    {"Cranberry Township", "PA"}, {"Phoenixville", "PA"}, {"Lansdale", "PA"}, {"Wayne", "PA"},         {"Ardmore", "PA"},
    {"Mill Run", "PA"},
};
// Every fifth customer takes the next entry here, so 2,000 customers go through these 20 cities 20
// times.
const LargeCity kLargeElsewhere[] = {
    {"Portland", "ME"}, {"South Portland", "ME"}, {"Westbrook", "ME"}, {"Falmouth", "ME"}, {"Portsmouth", "NH"},
    {"Boston", "MA"},   {"New York", "NY"},       {"Newark", "NJ"},    {"Baltimore", "MD"}, {"Richmond", "VA"},
    {"Charlotte", "NC"}, {"Atlanta", "GA"},       {"Chicago", "IL"},   {"Columbus", "OH"},  {"Detroit", "MI"},
    {"Austin", "TX"},   {"Denver", "CO"},         {"Phoenix", "AZ"},   {"Seattle", "WA"},   {"Los Angeles", "CA"},
};

// Four in five customers in Pennsylvania.
const LargeCity& large_city(int n) {
  constexpr int kPennsylvania = static_cast<int>(std::size(kLargePennsylvania));
  constexpr int kElsewhere = static_cast<int>(std::size(kLargeElsewhere));
  // Customer 5 gets entry 1 here, South Portland, and customer 100 wraps round to entry 0,
  // Portland. Customer 7 gets entry 7 of the Pennsylvania list, Lancaster, and customer 57 gets
  // entry 1, Pittsburgh. The same number gives the same city on every run.
  return n % 5 == 0 ? kLargeElsewhere[(n / 5) % kElsewhere] : kLargePennsylvania[n % kPennsylvania];
}

// Prepares the insert once and binds it anew for each customer, rather than running a separate
// statement per row as the short fixed table does.
void seed_large_directory(SQLite::Database& db, const std::string& stamp) {
  // The address is not among the columns, so it stays NULL for every generated customer, and
  // row_version takes its default of 1.
  SQLite::Statement insert(db,
                           "INSERT INTO customers (id, workspace_id, name, company, email, phone, city, state, "
                           "status, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // Counts from 1 because large_customer_id() numbers its customers from 1 to kLargeCustomerCount;
  // other code can then name a row by its number.
  for (int i = 1; i <= kLargeCustomerCount; ++i) {
    std::string number = large_customer_number(i);
    const LargeCity& place = large_city(i);
    bind_all(insert, large_customer_id(i), kHarborWorkspaceId, "Customer " + number,
             "Company " + number, "customer" + number + "@example.com", "+1 207 555-" + number, place.city,
             place.state, i % 10 == 0 ? "INACTIVE" : "ACTIVE", stamp, stamp);
    insert.exec();
    // SQLite takes no new bindings on a statement that has been stepped until it is reset, so
    // without this the second customer would fail.
    insert.reset();
  }
}

}  // namespace

// Pads on the left with zeros: 7 gives "0007" and 2000 stays as it is. `n` must have at most four
// digits, which kLargeCustomerCount keeps to. The fixed width also makes the numbers sort as text
// in their numeric order.
std::string large_customer_number(int n) {
  std::string number = std::to_string(n);
  number.insert(0, 4 - number.size(), '0');
  return number;
}

// Customer 42 gets an id ending in "9000-000000010042". The fixed rows have 8000 in that group, so
// the two sets never collide although their last groups look alike.
std::string large_customer_id(int n) { return "5eed0000-0000-4000-9000-00000001" + large_customer_number(n); }

void seed_customers(SQLite::Database& db, std::int64_t now, SampleSize size) {
  std::string stamp = iso_utc(now);
  // An absent company, e-mail, city, state or address is stored as SQL NULL and not as empty text.
  for (const auto& c : kCustomers)
    execute(db,
            "INSERT INTO customers (id, workspace_id, name, company, email, phone, city, state, address, status, "
            "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            c.id, c.workspace_id, c.name, nullable(c.company), nullable(c.email), c.phone, nullable(c.city), nullable(c.state),
            nullable(c.address), c.status, stamp, stamp);
  // The generated customers come on top of the fixed ones, so Harbor then has 11 + 2,000 = 2,011
  // customers.
  if (size == SampleSize::large) seed_large_directory(db, stamp);
}

}  // namespace qmh::service::sample
