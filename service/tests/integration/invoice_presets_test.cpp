// The invoice form's saved tax zones and custom items: upserts by name, the
// refused bodies and members, and the workspace boundary.
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using InvoicePresetsTest = StandInTest;

// The same path takes the PUT that saves and the GET that lists. ReadOnlyMembersMayListButNotSave
// also compares a path with this constant to choose the body that fits it.
const std::string kZones = "/api/v1/invoice-tax-zones";
const std::string kItems = "/api/v1/invoice-custom-items";
// Sent only by PresetsBelongToTheirWorkspace, where one user saves in both workspaces and the
// header alone says which one is meant.
const httplib::Headers kInHarbor = {{"X-Tenant-ID", sample::kHarborWorkspaceId}};
const httplib::Headers kInNorthwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};

TEST_F(InvoicePresetsTest, AZoneIsReplacedByItsNameIgnoringCaseAndBlanks) {
  Reply first = api().send("PUT", kZones, sample::kStaffId, nlohmann::json{{"name", "Downtown"}, {"rate_percent", "8.1"}});
  ASSERT_EQ(first.status, 200) << first.body;
  // Differs from the first save in case, in outer blanks and in sending the rate as a number
  // instead of text. The equal id below proves a replacement, and the stored name is the new
  // spelling with its blanks trimmed.
  Reply again = api().send("PUT", kZones, sample::kStaffId, nlohmann::json{{"name", "  downtown "}, {"rate_percent", 6.875}});
  ASSERT_EQ(again.status, 200) << again.body;
  EXPECT_EQ(again.json()["id"], first.json()["id"]);
  EXPECT_EQ(again.json()["name"], "downtown");
  EXPECT_EQ(again.json()["rate_percent"], "6.875");
  // Saved last but expected first, so the list goes by name and not by order of saving. The reply
  // is not checked here; a refusal would show as a list of one.
  api().send("PUT", kZones, sample::kStaffId, nlohmann::json{{"name", "Airport"}, {"rate_percent", "6"}});
  auto listed = api().get(kZones, sample::kReadOnlyId).json();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]["name"], "Airport");
  EXPECT_EQ(listed[0]["rate_percent"], "6");
  EXPECT_EQ(listed[1]["id"], first.json()["id"]);
}

TEST_F(InvoicePresetsTest, AnItemIsReplacedByItsNameAndAnswersItsPriceWithCents) {
  Reply first = api().send("PUT", kItems, sample::kStaffId, nlohmann::json{{"name", "Delivery"}, {"unit_price", "25.00"}});
  ASSERT_EQ(first.status, 200) << first.body;
  // The number 30.5 must come back as the text "30.50", while a zone's rate keeps the digits it
  // was given, as 6.875 and 6 do above.
  Reply again = api().send("PUT", kItems, sample::kStaffId, nlohmann::json{{"name", "DELIVERY"}, {"unit_price", 30.5}});
  EXPECT_EQ(again.json()["id"], first.json()["id"]);
  EXPECT_EQ(again.json()["unit_price"], "30.50");
  EXPECT_EQ(api().get(kItems, sample::kStaffId).json().size(), 1u);
}

TEST_F(InvoicePresetsTest, RefusesBlankOrLongNamesRatesOutsideTheRangeAndPricesNotAboveZero) {
  struct Case {
    const char* name;
    std::string path;
    nlohmann::json body;
    int status;
  };
  // One character past the limit; the case with exactly 100 characters must still be accepted.
  const std::string long_name(101, 'x');
  // Refused and accepted values sit on both sides of each limit: a rate may be 0 or 100 but not -1
  // or 100.5, and a price may be 0.01 but not 0.00. Accepted cases stay saved while the loop runs,
  // so each uses a name of its own and none replaces an earlier one.
  const Case cases[] = {
      {"a blank zone name", kZones, {{"name", "  "}, {"rate_percent", "5"}}, 422},
      {"a zone name over 100 characters", kZones, {{"name", long_name}, {"rate_percent", "5"}}, 422},
      {"a zone name of 100 characters", kZones, {{"name", std::string(100, 'y')}, {"rate_percent", "5"}}, 200},
      {"a rate above 100", kZones, {{"name", "High"}, {"rate_percent", "100.5"}}, 422},
      {"a rate of 100", kZones, {{"name", "Top"}, {"rate_percent", "100"}}, 200},
      {"a rate of 0", kZones, {{"name", "None"}, {"rate_percent", 0}}, 200},
      {"a negative rate", kZones, {{"name", "Low"}, {"rate_percent", "-1"}}, 422},
      {"a rate that is not a number", kZones, {{"name", "Odd"}, {"rate_percent", "five"}}, 422},
      {"no rate", kZones, {{"name", "Missing"}}, 422},
      {"an unknown field", kZones, {{"name", "Extra"}, {"rate_percent", "5"}, {"id", "x"}}, 422},
      {"a blank item name", kItems, {{"name", ""}, {"unit_price", "5.00"}}, 422},
      {"a price of 0", kItems, {{"name", "Free"}, {"unit_price", "0.00"}}, 422},
      {"a negative price", kItems, {{"name", "Refund"}, {"unit_price", "-5.00"}}, 422},
      {"a price with three decimals", kItems, {{"name", "Fine"}, {"unit_price", "1.005"}}, 422},
      {"a price of one cent", kItems, {{"name", "Cent"}, {"unit_price", "0.01"}}, 200},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after one has failed, with the trace
  // naming the case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send("PUT", c.path, sample::kStaffId, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
  }
}

TEST_F(InvoicePresetsTest, ReadOnlyMembersMayListButNotSave) {
  for (const auto& path : {kZones, kItems}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(api().get(path, sample::kReadOnlyId).status, 200);
    // A complete body for either path, so the 403 comes from the role; a zone without its rate
    // would be refused with 422 for anyone allowed to save.
    nlohmann::json body = path == kZones ? nlohmann::json{{"name", "Z"}, {"rate_percent", "5"}}
                                         : nlohmann::json{{"name", "Z"}, {"unit_price", "5.00"}};
    EXPECT_EQ(api().send("PUT", path, sample::kReadOnlyId, body).status, 403);
    // Without a user the answer is 401, apart from the 403 for a known member whose role is too
    // low.
    EXPECT_EQ(api().send("PUT", path, std::nullopt, body).status, 401);
  }
}

TEST_F(InvoicePresetsTest, PresetsBelongToTheirWorkspace) {
  // Both saves come from the same user, and their names differ only in case. Within one workspace
  // the second would replace the first, so only the workspace keeps the two zones apart.
  Reply harbor_save = api().send("PUT", kZones, sample::kTwoWorkspacesId,
                                 nlohmann::json{{"name", "Harbor zone"}, {"rate_percent", "5"}}, kInHarbor);
  ASSERT_EQ(harbor_save.status, 200) << harbor_save.body;
  Reply northwind = api().send("PUT", kZones, sample::kTwoWorkspacesId,
                               nlohmann::json{{"name", "harbor ZONE"}, {"rate_percent", "7"}}, kInNorthwind);
  ASSERT_EQ(northwind.status, 200) << northwind.body;
  // One zone, still at 5, shows that the second save neither added a row here nor overwrote the
  // rate with 7.
  auto harbor = api().get(kZones, sample::kStaffId).json();
  ASSERT_EQ(harbor.size(), 1u);
  EXPECT_EQ(harbor[0]["rate_percent"], "5");
  EXPECT_NE(harbor[0]["id"], northwind.json()["id"]);
}

}  // namespace
}  // namespace qmh::service::testing
