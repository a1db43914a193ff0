// The sales team: the list with terms, creates and updates with their terms
// by month, row_version, unique e-mails, who may set what a representative
// earns, updates that keep what their body leaves out, delete keeping the
// attribution of invoices, the team's sample sales, and the workspace boundary.
#include <ctime>
#include <map>
#include <set>

#include "clock.h"
#include "rest/invoices/sample_invoices.h"
#include "rest/representatives/representative_terms.h"
#include "rest/representatives/sample_representatives.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using RepresentativesTest = StandInTest;

const std::string kRepresentatives = "/api/v1/representatives";
// These two are full resource paths. They serve as the target of PUT and DELETE requests, and
// representative() compares them whole against the paths it builds from listed ids.
const std::string kGrace = kRepresentatives + "/" + sample::kGraceHolmId;
const std::string kWendy = kRepresentatives + "/" + sample::kWendyColeId;

// The first day of the current month as text, taken from the UTC clock. The tests compare it
// directly with effective_month values, so it has to have the same YYYY-MM-01 shape.
std::string this_month() { return month_of(iso_utc(std::time(nullptr))); }

// A complete body that the rules accept, with earnings that take effect this month. Tests
// overwrite single fields to move away from it. It carries no row_version, so a test that needs
// the version check adds one itself.
nlohmann::json suite_body(const std::string& name, const nlohmann::json& email, double rate, double target) {
  return {{"name", name},
          {"email", email},
          {"phone", "(207) 555-0199"},
          {"notes", nullptr},
          {"role", "Account Executive"},
          {"is_active", true},
          {"commission_rate", rate},
          {"monthly_target", target},
          {"terms_effective_month", this_month()}};
}

// The expected shape of one entry in "terms". JSON objects compare whole, so an entry with an
// extra or missing member is unequal, while numbers compare by value: a 3 in a reply equals the
// double 3.0 built here.
nlohmann::json term(const std::string& month, double target, double rate) {
  return {{"effective_month", month}, {"monthly_target", target}, {"commission_rate", rate}};
}

// Finds one record by scanning the list that staff see. The result is JSON null when the list
// lacks the path, which is how the delete test recognises a removed representative.
nlohmann::json representative(const std::string& path) {
  for (const auto& r : StandInTest::api().get(kRepresentatives, sample::kStaffId).json())
    if (kRepresentatives + "/" + r["id"].get<std::string>() == path) return r;
  return nullptr;
}

// The month of Grace's earliest term. The tests use it as the joining month of Theo and Wendy too,
// and as the lower bound for credited invoice dates. It needs Grace in the list with at least one
// term: without them the null found here cannot convert to a string and throws.
std::string joined_month() { return representative(kGrace)["terms"][0]["effective_month"]; }

TEST_F(RepresentativesTest, TheListIsTheTeamWithItsTerms) {
  Reply reply = api().get(kRepresentatives, sample::kReadOnlyId);
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto team = reply.json();
  ASSERT_TRUE(team.is_array());
  // Checked with ASSERT because the lines below index into the list, and the first entry is
  // expected to be Grace.
  ASSERT_EQ(team.size(), static_cast<std::size_t>(sample::kHarborRepresentativeCount));
  EXPECT_EQ(team[0]["name"], "Grace Holm");
  EXPECT_EQ(team[0]["commission_rate"], 2.5);
  EXPECT_EQ(team[0]["monthly_target"], 40000);
  EXPECT_EQ(team[0]["role"], "Sales Manager");
  EXPECT_EQ(team[0]["row_version"], 1);
  ASSERT_EQ(team[0]["terms"].size(), 1u);

  // Theo's rate has changed once, from 3 to 3.5, so he has two terms in month order, and the rate
  // on the record itself is that of the later one.
  auto theo = representative(kRepresentatives + "/" + sample::kTheoMarshId);
  EXPECT_EQ(theo["commission_rate"], 3.5);
  ASSERT_EQ(theo["terms"].size(), 2u);
  EXPECT_EQ(theo["terms"][0], term(joined_month(), 25000, 3));
  EXPECT_EQ(theo["terms"][1]["commission_rate"], 3.5);
  // Dates in ISO form sort as text in calendar order. The bound is 1 January of the current year:
  // in May 2026 the month "2026-05-01" keeps its first five characters, "2026-", and becomes
  // "2026-01-01".
  EXPECT_GE(theo["terms"][1]["effective_month"].get<std::string>(), this_month().substr(0, 5) + "01-01");

  // Inactive members stay in the list. Wendy also has no terms at all, which the test of a first
  // change relies on.
  auto wendy = representative(kWendy);
  EXPECT_FALSE(wendy["is_active"].get<bool>());
  EXPECT_TRUE(wendy["terms"].empty());

  // This user belongs to two workspaces, so the header decides whose team is listed.
  auto northwind =
      api().get(kRepresentatives, sample::kTwoWorkspacesId, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}}).json();
  ASSERT_EQ(northwind.size(), 1u);
  EXPECT_EQ(northwind[0]["id"], sample::kNorthwindRepresentativeId);
}

TEST_F(RepresentativesTest, ACreateStartsItsTermsFromTheMonthItNames) {
  // The spaces around name and email are there to be trimmed; the letter case of the address must
  // survive as typed.
  auto body = suite_body("  Nora Quist ", " Nora@Harbor.example ", 3, 15000);
  // Replaces the current month set by suite_body, so the single term below can only come from the
  // month named in the request.
  body["terms_effective_month"] = "2026-02-01";
  Reply created = api().send("POST", kRepresentatives, sample::kOwnerId, body);
  ASSERT_EQ(created.status, 201) << created.body;
  auto nora = created.json();
  EXPECT_EQ(nora["name"], "Nora Quist");
  EXPECT_EQ(nora["email"], "Nora@Harbor.example");
  EXPECT_TRUE(nora["notes"].is_null());
  EXPECT_EQ(nora["row_version"], 1);
  EXPECT_EQ(nora["terms"], nlohmann::json::array({term("2026-02-01", 15000, 3)}));
  // The create's reply and the list entry must be the same JSON, member for member, so a field
  // added to one has to be added to the other.
  EXPECT_EQ(representative(kRepresentatives + "/" + nora["id"].get<std::string>()), nora);

  // A create that sends neither role, state nor earnings.
  Reply plain = api().send("POST", kRepresentatives, sample::kStaffId, nlohmann::json{{"name", "Pat Lee"}});
  // Staff may do this because no earnings are named. The record still gets a first term, with
  // target and rate 0 from the current month, rather than an empty list.
  ASSERT_EQ(plain.status, 201) << plain.body;
  EXPECT_EQ(plain.json()["role"], "Sales Associate");
  EXPECT_TRUE(plain.json()["is_active"].get<bool>());
  EXPECT_EQ(plain.json()["terms"], nlohmann::json::array({term(this_month(), 0, 0)}));
}

// The cases build on one another: all of them update Grace without a reset between them, so each
// expected list includes what the earlier cases did. Reordering them breaks the expectations.
TEST_F(RepresentativesTest, AChangedTargetOrRateReplacesItsMonthsTermOnly) {
  struct Case {
    const char* name;
    nlohmann::json change;
    nlohmann::json terms;  // after the change
  };
  const std::string joined = joined_month();
  // A term is keyed by its month. The first case adds one for this month, the second overwrites it
  // and keeps its rate of 3. The last two add nothing, since a term is written only when the
  // target or rate really differs from the current value.
  const Case cases[] = {
      {"a new rate from this month", {{"commission_rate", 3}, {"terms_effective_month", this_month()}},
       nlohmann::json::array({term(joined, 40000, 2.5), term(this_month(), 40000, 3)})},
      {"the same month again replaces that term", {{"monthly_target", 45000}, {"terms_effective_month", this_month()}},
       nlohmann::json::array({term(joined, 40000, 2.5), term(this_month(), 45000, 3)})},
      {"the notes alone leave the terms", {{"notes", "Moved to the outlet."}},
       nlohmann::json::array({term(joined, 40000, 2.5), term(this_month(), 45000, 3)})},
      {"the values it has leave the terms", {{"commission_rate", 3}, {"monthly_target", 45000}},
       nlohmann::json::array({term(joined, 40000, 2.5), term(this_month(), 45000, 3)})},
  };
  // The version a fresh sample record has. It follows the record through the loop and ends at 5
  // after four updates.
  std::int64_t version = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto change = c.change;
    change["row_version"] = version;
    Reply updated = api().send("PUT", kGrace, sample::kAdminId, change);
    ASSERT_EQ(updated.status, 200) << updated.body;
    // An accepted update raises the version by one, even the last case, which sends the values the
    // record already has. The incremented number is what the next round sends.
    EXPECT_EQ(updated.json()["row_version"], ++version);
    EXPECT_EQ(updated.json()["terms"], c.terms);
  }
  // The notes came from the third case, and the fourth left them out of its body, so they must
  // still be there.
  EXPECT_EQ(representative(kGrace)["notes"], "Moved to the outlet.");
}

TEST_F(RepresentativesTest, TheFirstChangeOfARepresentativeWithoutTermsKeepsTheFormerValues) {
  // No row_version is sent and the update is still accepted: the version check applies when the
  // body carries a version.
  Reply updated = api().send("PUT", kWendy, sample::kOwnerId,
                             nlohmann::json{{"commission_rate", 4}, {"terms_effective_month", this_month()}});
  ASSERT_EQ(updated.status, 200) << updated.body;
  // Wendy starts with 10000 and 3 on her record but no terms. Her first change therefore writes
  // two: the former values from the joining month, then the new rate from this month. Without the
  // first one, the earlier months would have no terms to go by.
  EXPECT_EQ(updated.json()["terms"],
            nlohmann::json::array({term(joined_month(), 10000, 3), term(this_month(), 10000, 4)}));
  EXPECT_EQ(updated.json()["commission_rate"], 4);
}

TEST_F(RepresentativesTest, AStaleVersionChangesNothing) {
  // Uses up version 1 and leaves the record at 2, which makes the next body stale.
  ASSERT_EQ(api().send("PUT", kGrace, sample::kOwnerId, nlohmann::json{{"name", "Grace H."}, {"row_version", 1}}).status,
            200);
  // Changes name, email, rate and target together, so a write that was only partly held back would
  // show in the checks at the end.
  auto stale = suite_body("Overwritten", nullptr, 9, 99000);
  stale["row_version"] = 1;
  Reply refused = api().send("PUT", kGrace, sample::kOwnerId, stale);
  ASSERT_EQ(refused.status, 409) << refused.body;
  EXPECT_EQ(refused.json()["error"], "concurrency_conflict");
  // The refusal reports both sides: the version now stored and the one the caller sent.
  EXPECT_EQ(refused.json()["details"]["current_version"], 2);
  EXPECT_EQ(refused.json()["details"]["expected_version"], 1);
  auto grace = representative(kGrace);
  EXPECT_EQ(grace["name"], "Grace H.");
  EXPECT_EQ(grace["commission_rate"], 2.5);
  EXPECT_EQ(grace["terms"].size(), 1u);
  EXPECT_EQ(grace["row_version"], 2);
}

TEST_F(RepresentativesTest, EmailsAreUniqueIgnoringLetterCase) {
  // The address differs from Grace's only in letter case, which does not make it a different one.
  Reply created = api().send("POST", kRepresentatives, sample::kOwnerId,
                             suite_body("Copy", "GRACE.HOLM@harbor-goods.example", 0, 0));
  EXPECT_EQ(created.status, 409) << created.body;
  EXPECT_EQ(created.json()["error"], "duplicate_email");
  EXPECT_EQ(created.json()["message"], "Another representative already uses this email.");
  // The leading space must be trimmed before the comparison, or this address would pass as new.
  Reply updated = api().send("PUT", kWendy, sample::kOwnerId, nlohmann::json{{"email", " Grace.Holm@Harbor-Goods.example"}});
  EXPECT_EQ(updated.status, 409) << updated.body;
  EXPECT_EQ(updated.json()["error"], "duplicate_email");
  // Its own address in another case, and several without any, are fine.
  EXPECT_EQ(api().send("PUT", kGrace, sample::kOwnerId, nlohmann::json{{"email", "Grace.Holm@harbor-goods.example"}}).status,
            200);
  // Missing addresses do not count as equal to each other, so both creates succeed.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(api().send("POST", kRepresentatives, sample::kOwnerId, suite_body("No mail", nullptr, 0, 0)).status, 201);
  // Northwind may have its own Grace.
  EXPECT_EQ(api().send("POST", kRepresentatives, sample::kTwoWorkspacesId,
                       suite_body("Grace", "grace.holm@harbor-goods.example", 0, 0),
                       {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}}).status,
            201);
}

TEST_F(RepresentativesTest, BodiesOutsideTheRulesAreRefused) {
  struct Case {
    const char* name;
    const char* field;
    nlohmann::json value;
  };
  // Each case spoils one field of a valid body, and the reply must name that field. The last adds
  // a member the record lacks: unknown members are refused, not ignored.
  const Case cases[] = {
      {"a blank name", "name", "   "},
      {"a name of 121 characters", "name", std::string(121, 'n')},
      {"a rate below 0", "commission_rate", -0.5},
      {"a rate above 100", "commission_rate", 100.5},
      {"a rate as text", "commission_rate", "3"},
      {"a target below 0", "monthly_target", -1},
      {"a target as words", "monthly_target", "lots"},
      {"a month that does not exist", "terms_effective_month", "2026-13-01"},
      {"a day that is not the first", "terms_effective_month", "2026-05-02"},
      {"a month by name", "terms_effective_month", "May 2026"},
      {"a state as text", "is_active", "yes"},
      {"a blank role", "role", ""},
      {"a field the record does not have", "commission", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto body = suite_body("Bad", "bad@harbor.example", 1, 100);
    body[c.field] = c.value;
    // Create and update must apply the same rules, so both get the same body.
    for (const auto& [method, path] : {std::pair{"POST", kRepresentatives}, std::pair{"PUT", kGrace}}) {
      Reply reply = api().send(method, path, sample::kOwnerId, body);
      EXPECT_EQ(reply.status, 422) << method << " " << reply.body;
      EXPECT_EQ(reply.json()["details"]["field"], c.field);
    }
  }
  // A refused create must leave no record behind and a refused update must not raise the version,
  // so the count and Grace's version are still those of the samples.
  EXPECT_EQ(api().get(kRepresentatives, sample::kStaffId).json().size(),
            static_cast<std::size_t>(sample::kHarborRepresentativeCount));
  EXPECT_EQ(representative(kGrace)["row_version"], 1);
}

TEST_F(RepresentativesTest, OnlyOwnersAndAdminsSetWhatARepresentativeEarns) {
  struct Case {
    const char* name;
    const char* user;
    const char* method;
    std::string path;
    nlohmann::json body;
    int status;
  };
  // What counts is whether the earnings change, not whether the body mentions them: staff may
  // create with zeros, or send back Grace's own 2.5 and 40000. Order matters, because after the
  // owner sets the rate to 5, sending 2.5 would itself be a change.
  const Case cases[] = {
      {"staff create without earnings", sample::kStaffId, "POST", kRepresentatives, suite_body("A", nullptr, 0, 0), 201},
      {"staff create with a rate", sample::kStaffId, "POST", kRepresentatives, suite_body("B", nullptr, 3, 0), 403},
      {"accountant create with a target", sample::kAccountantId, "POST", kRepresentatives,
       suite_body("C", nullptr, 0, 15000), 403},
      {"admin create with both", sample::kAdminId, "POST", kRepresentatives, suite_body("D", nullptr, 3, 15000), 201},
      {"staff edit keeping the earnings", sample::kStaffId, "PUT", kGrace,
       nlohmann::json{{"notes", "x"}, {"commission_rate", 2.5}, {"monthly_target", 40000}}, 200},
      {"staff rate change", sample::kStaffId, "PUT", kGrace, nlohmann::json{{"commission_rate", 5}}, 403},
      {"accountant target change", sample::kAccountantId, "PUT", kGrace, nlohmann::json{{"monthly_target", 0}}, 403},
      {"owner rate change", sample::kOwnerId, "PUT", kGrace, nlohmann::json{{"commission_rate", 5}}, 200},
      {"read-only create", sample::kReadOnlyId, "POST", kRepresentatives, suite_body("E", nullptr, 0, 0), 403},
      {"read-only edit", sample::kReadOnlyId, "PUT", kGrace, nlohmann::json{{"notes", "y"}}, 403},
      {"read-only delete", sample::kReadOnlyId, "DELETE", kGrace, nullptr, 403},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A null body in the table means the request is sent without one, as for the delete.
    auto body = c.body.is_null() ? std::nullopt : std::optional(c.body);
    EXPECT_EQ(api().send(c.method, c.path, c.user, body).status, c.status);
  }
  // The final state shows which requests got through: the rate is the owner's 5, the target is
  // untouched by the accountant's 0, and the notes are the staff's "x", not the read-only user's
  // "y".
  auto grace = representative(kGrace);
  EXPECT_EQ(grace["commission_rate"], 5);
  EXPECT_EQ(grace["monthly_target"], 40000);
  EXPECT_EQ(grace["notes"], "x");
}

TEST_F(RepresentativesTest, AnOlderBodyKeepsRoleStateEarningsAndTerms) {
  auto before = representative(kWendy);
  // A body with just name, email and notes. Staff can send it because leaving the earnings out
  // does not change them.
  Reply updated = api().send("PUT", kWendy, sample::kStaffId,
                             nlohmann::json{{"name", "Wendy Cole-Hart"}, {"email", "wendy@harbor-goods.example"},
                                            {"notes", "Back in spring."}});
  ASSERT_EQ(updated.status, 200) << updated.body;
  auto wendy = updated.json();
  EXPECT_EQ(wendy["name"], "Wendy Cole-Hart");
  EXPECT_EQ(wendy["phone"], before["phone"]);
  // Compared with the record read before the update, so the check holds whatever values the
  // samples give Wendy.
  for (const char* kept : {"role", "is_active", "commission_rate", "monthly_target", "terms"})
    EXPECT_EQ(wendy[kept], before[kept]) << kept;
}

TEST_F(RepresentativesTest, DeletedRepresentativesAreGoneAndOthersOutOfReach) {
  EXPECT_EQ(api().send("DELETE", kGrace, sample::kStaffId).status, 204);
  // A deleted record answers like one that never existed, both to a second delete and to an
  // update.
  EXPECT_EQ(api().send("DELETE", kGrace, sample::kStaffId).status, 404);
  EXPECT_EQ(api().send("PUT", kGrace, sample::kOwnerId, nlohmann::json{{"notes", "x"}}).status, 404);
  EXPECT_TRUE(representative(kGrace).is_null());

  // Two ways of reaching for another workspace's record: a member of both workspaces while working
  // in Harbor, and a Harbor owner. Both get 404, the same answer as for an unknown id.
  const std::string northwind = kRepresentatives + "/" + sample::kNorthwindRepresentativeId;
  for (const char* method : {"PUT", "DELETE"}) {
    SCOPED_TRACE(method);
    auto body = std::string(method) == "PUT" ? std::optional(nlohmann::json{{"name", "Taken"}}) : std::nullopt;
    EXPECT_EQ(api().send(method, northwind, sample::kTwoWorkspacesId, body,
                         {{"X-Tenant-ID", sample::kHarborWorkspaceId}}).status, 404);
    EXPECT_EQ(api().send(method, northwind, sample::kOwnerId, body).status, 404);
  }
  // Read from inside Northwind, where the record must have survived both the renames and the
  // deletes.
  auto elin =
      api().get(kRepresentatives, sample::kTwoWorkspacesId, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}}).json();
  EXPECT_EQ(elin[0]["name"], "Elin Berg");
}

// Invoices per representative id, over the workspace's invoices dated from `start` on.
std::map<std::string, int> sales_by_representative(const std::string& start = "") {
  // Invoices without a representative are skipped, and a representative without invoices gets no
  // entry, so the size of the map is the number of people with sales.
  std::map<std::string, int> sales;
  auto path = "/api/v1/invoices" + (start.empty() ? "" : "?start_date=" + start);
  for (const auto& invoice : StandInTest::api().get(path, sample::kStaffId).json())
    if (!invoice["representative_id"].is_null()) ++sales[invoice["representative_id"]];
  return sales;
}

TEST_F(RepresentativesTest, TheSampleTeamIsCreditedWithFourteenMonthsOfSales) {
  auto all = sales_by_representative();
  // Checked before the lookups below, since operator[] on a map inserts an entry for a missing
  // key.
  EXPECT_EQ(all.size(), 5u);
  // Two invoices a month for each of these two, with Wendy's ending three months early. Over
  // fourteen months that makes 28 for Grace and 22 for Wendy.
  EXPECT_EQ(all[sample::kGraceHolmId], 2 * sample::kTeamMonths);
  EXPECT_EQ(all[sample::kWendyColeId], 2 * (sample::kTeamMonths - 3));
  // Wendy Cole's last sales are three months old; the others sold in the last 30 days.
  auto recent = sales_by_representative(iso_utc(std::time(nullptr) - 30 * 86400).substr(0, 10));
  // count() looks without inserting. Reading recent[...] here would add Wendy with 0 and raise the
  // size checked next to 5.
  EXPECT_EQ(recent.count(sample::kWendyColeId), 0u);
  EXPECT_EQ(recent.size(), 4u);
  std::set<std::string> statuses;
  for (const auto& invoice : api().get("/api/v1/invoices", sample::kStaffId).json())
    if (!invoice["representative_id"].is_null()) {
      statuses.insert(invoice["status"].get<std::string>());
      // Nobody is credited with a sale dated before the team's first terms, so there are terms
      // covering the date of each credited invoice.
      EXPECT_GE(invoice["invoice_date"].get<std::string>(), joined_month());
    }
  // Set equality works both ways: all four statuses occur among the credited invoices, and no
  // other does.
  EXPECT_EQ(statuses, (std::set<std::string>{"cancelled", "draft", "paid", "sent"}));
  // Returns take their invoice's representative.
  std::map<std::string, int> returns;
  for (const auto& line : api().get("/api/v1/returns", sample::kStaffId).json())
    if (!line["representative_id"].is_null()) ++returns[line["representative_id"]];
  EXPECT_EQ(returns, (std::map<std::string, int>{{sample::kTheoMarshId, 4}, {sample::kPriyaNairId, 1}}));
}

TEST_F(RepresentativesTest, ADeletedRepresentativesInvoicesKeepTheAttribution) {
  // Counted from the invoices, not from the team list, so the number can still be read once Grace
  // is gone from the list.
  int before = sales_by_representative()[sample::kGraceHolmId];
  ASSERT_EQ(api().send("DELETE", kGrace, sample::kStaffId).status, 204);
  EXPECT_EQ(sales_by_representative()[sample::kGraceHolmId], before);
}

TEST_F(RepresentativesTest, TheLargeSeedAddsFiftyCreditedWithItsInvoices) {
  // Replaces the data with the large seed, limited to the two domains this test reads.
  ASSERT_EQ(api().control("POST", "reset", nlohmann::json{{"seed", "large"}, {"large_domains", {"invoices", "representatives"}}}).status, 200);
  EXPECT_EQ(api().get(kRepresentatives, sample::kStaffId).json().size(),
            static_cast<std::size_t>(sample::kHarborRepresentativeCount + sample::kLargeRepresentativeCount));
  auto sales = sales_by_representative();
  // The five sample sellers plus all the added representatives, so none of the added ones may be
  // left without an invoice.
  EXPECT_EQ(sales.size(), static_cast<std::size_t>(5 + sample::kLargeRepresentativeCount));
  // The first added representative must hold an even share of the large seed's invoices.
  EXPECT_EQ(sales[sample::large_representative_id(1)], sample::kLargeInvoiceCount / sample::kLargeRepresentativeCount);
}

}  // namespace
}  // namespace qmh::service::testing
