// Counts in the older audit page's shape (classic mode): a history paged by
// a signed cursor, the detail's unit lists, scans answered by their outcome
// and missing marks by unit.
#include "rest/inventory/sample_inventory.h"
#include "support/classic_shape.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

const std::string kAudits = "/api/v1/audits";

// Every test here starts in classic mode, and the requests it sends through post go out as the
// owner. The cases build on serial_audit when they need units whose serials are known, and on the
// sample data otherwise.
class ClassicAuditsTest : public StandInTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the mode is set on top of it, so each test begins in the
    // older shape whatever the test before it asked for.
    StandInTest::SetUp();
    ask_classic(true);
  }

  // The path is what follows /api/v1/audits: an empty one starts an audit, "/<id>/submit-scan"
  // acts on one. A body of std::nullopt is for calls that take none, such as complete.
  Reply post(const std::string& path, const std::optional<nlohmann::json>& body) {
    return api().send("POST", kAudits + path, sample::kOwnerId, body);
  }

  // An audit of a category whose product has three units at Main, each with a serial.
  std::pair<std::string, std::vector<std::string>> serial_audit() {
    // The product is made through the suite's shape.
    ask_classic(false);
    // A category of its own keeps the audit's scope to this one product, so the expected total is
    // exactly its three units.
    auto category = api().send("POST", "/api/v1/categories", sample::kStaffId, nlohmann::json{{"name", "Meters"}}).json();
    auto product = api().send("POST", "/api/v1/products", sample::kStaffId,
                              nlohmann::json{{"sku", "QMH-8801"}, {"sales_description", "Laser Distance Meter"},
                                             {"quantity", 3}, {"category_id", category["id"]}})
                       .json();
    // The serials are the server's own, kept in the order it lists them. Their count has to equal
    // the quantity of 3, or the product would be reported as a data mismatch instead of having its
    // units expected.
    std::vector<std::string> serials;
    for (const auto& serial : api().send("POST", "/api/v1/products/" + product["id"].get<std::string>() +
                                                     "/serials/generate", sample::kStaffId, nlohmann::json{{"count", 3}})
                                  .json())
      serials.push_back(serial["store_serial"]);
    // Back to the older shape before the audit is started, because the caller goes on in that
    // shape.
    ask_classic(true);
    // The blanks around the name are deliberate: the audit must find the category and answer it
    // trimmed, as "Meters".
    Reply started = post("", nlohmann::json{{"scope", "category"}, {"category", "  Meters "}});
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_EQ(started.status, 201) << started.body;
    auto audit = started.json();
    EXPECT_EQ(audit["summary"]["expected_total"], 3);
    EXPECT_EQ(audit["category"], "Meters");
    return {audit["audit_id"], serials};
  }
};

// Three new audits join the three of the sample, so six rows at two a page make three pages. The
// third page is full and still ends the history: it hands out no cursor to an empty fourth.
TEST_F(ClassicAuditsTest, TheHistoryPagesByItsCursorAndRefusesAForgedOne) {
  for (int i = 0; i < 3; ++i) ASSERT_EQ(post("", nlohmann::json{{"scope", "all"}, {"category", nullptr}}).status, 201);
  std::vector<std::string> seen;
  std::string cursor;
  int pages = 0;
  // The first request carries no cursor. The cap of ten pages ends the loop if the server keeps
  // handing out cursors.
  do {
    // The answer calls the cursor last_evaluated_token, while the request sends it back as
    // last_evaluated_key.
    std::string path = kAudits + "?limit=2" + (cursor.empty() ? "" : "&last_evaluated_key=" + cursor);
    auto page = api().get(path, sample::kOwnerId).json();
    ASSERT_TRUE(page["audits"].is_array()) << page;
    for (const auto& row : page["audits"]) {
      seen.push_back(row["audit_id"]);
      EXPECT_TRUE(row.contains("unaccounted_count"));
      EXPECT_FALSE(row.contains("expected_units"));
    }
    // A token that is null or absent becomes the empty string, which ends the loop.
    cursor = page["last_evaluated_token"].is_string() ? page["last_evaluated_token"].get<std::string>() : "";
    ++pages;
  } while (!cursor.empty() && pages < 10);
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(seen.size(), 6u);
  // As many distinct ids as rows means that no audit was repeated where one page meets the next.
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 6u);

  // One text has the two dotted parts of a cursor and the other has not; both must be answered
  // with 400 and not with the first page.
  for (const char* forged : {"eyJzIjoiMjAyNi0wMS0wMSIsImkiOiJ4In0.AAAA", "not-a-cursor"}) {
    SCOPED_TRACE(forged);
    EXPECT_EQ(api().get(kAudits + "?last_evaluated_key=" + forged, sample::kOwnerId).status, 400);
  }
  // The other workspace pages its own history without a cursor; only the status is checked.
  auto northwind = api().get(kAudits + "?limit=2", sample::kTwoWorkspacesId,
                             {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}});
  EXPECT_EQ(northwind.status, 200);
}

// One audit is followed from its scans to its completion. The steps build on each other: each
// count checked below depends on the scans and marks made before it.
TEST_F(ClassicAuditsTest, ScansAnswerTheirOutcomeAndTheDetailSortsTheUnits) {
  auto [id, serials] = serial_audit();
  struct Case {
    std::string code;
    const char* outcome;
  };
  // The order matters: the first scan of a serial verifies its unit, and the same serial again is
  // a duplicate. QMH-1042 is the SKU of a sample product outside the audited category, so it is as
  // unexpected as a code nobody has.
  const Case scans[] = {{serials[0], "verified"}, {serials[0], "duplicate"}, {"ZZ-404", "unexpected"},
                        {"QMH-1042", "unexpected"}};
  for (const auto& scan : scans) {
    SCOPED_TRACE(scan.code);
    Reply reply = post("/" + id + "/submit-scan", nlohmann::json{{"code", scan.code}});
    // A duplicate or unexpected code is still a 200; only the outcome in the body tells them
    // apart.
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json()["outcome"], scan.outcome);
    EXPECT_EQ(reply.json()["code"], scan.code);
  }
  // A third scan of the same serial still names its product, and the counts below show that
  // repeats add nothing.
  EXPECT_EQ(post("/" + id + "/submit-scan", nlohmann::json{{"code", serials[0]}}).json()["product_name"],
            "Laser Distance Meter");

  // Two units are unaccounted for at this point. Which of them comes first does not matter, as the
  // later checks count them and do not name them.
  auto detail = api().get(kAudits + "/" + id, sample::kOwnerId).json();
  Reply marked = post("/" + id + "/mark-missing",
                      nlohmann::json{{"expected_unit_id", detail["unaccounted"][0]["expected_unit_id"]}});
  ASSERT_EQ(marked.status, 200) << marked.body;
  EXPECT_EQ(marked.json()["unit"]["classification"], "missing");
  EXPECT_EQ(marked.json()["unit"]["marked_missing"], true);
  EXPECT_EQ(marked.json()["summary"]["missing_count"], 1);
  // The value sent is the store serial of the unit already verified, and the answer is a conflict.
  EXPECT_EQ(post("/" + id + "/mark-missing", nlohmann::json{{"expected_unit_id", serials[0]}}).status, 409);

  // Read again, because the earlier copy predates the mark. The three expected units now split
  // into one verified, one missing and one unaccounted for; the two unexpected codes are counted
  // beside them.
  detail = api().get(kAudits + "/" + id, sample::kOwnerId).json();
  EXPECT_EQ(detail["verified"].size(), 1u);
  EXPECT_EQ(detail["verified"][0]["store_serial"], serials[0]);
  EXPECT_EQ(detail["verified"][0]["scanned_by"], "Olivia Owner");
  EXPECT_EQ(detail["missing"].size(), 1u);
  EXPECT_EQ(detail["unaccounted"].size(), 1u);
  EXPECT_EQ(detail["unexpected"].size(), 2u);
  // The whole object is compared, so a summary with a key too many or too few fails as well.
  EXPECT_EQ(detail["summary"], (nlohmann::json{{"expected_total", 3}, {"verified_count", 1}, {"missing_count", 1},
                                               {"unaccounted_count", 1}, {"unexpected_count", 2},
                                               {"data_mismatch_count", 0}}));

  Reply completed = post("/" + id + "/complete", std::nullopt);
  ASSERT_EQ(completed.status, 200) << completed.body;
  EXPECT_EQ(completed.json()["status"], "completed");
  // Completing the audit does not turn the unit nobody scanned into a missing one; it stays
  // unaccounted for.
  EXPECT_EQ(completed.json()["summary"]["unaccounted_count"], 1);
  // This serial belongs to the audit, so the conflict comes from the audit being completed and not
  // from the code.
  EXPECT_EQ(post("/" + id + "/submit-scan", nlohmann::json{{"code", serials[1]}}).status, 409);
}

// The sample product has 18 units in stock but only 3 serials. Since 18 is not 3, it is listed as
// a mismatch and none of its units is expected, which leaves the expected total at 0.
TEST_F(ClassicAuditsTest, ProductsWhoseSerialsDoNotMatchTheirStockAreDataMismatches) {
  Reply started = post("", nlohmann::json{{"scope", "category"}, {"category", "Power tools"}});
  ASSERT_EQ(started.status, 201);
  auto detail = api().get(kAudits + "/" + started.json()["audit_id"].get<std::string>(), sample::kOwnerId).json();
  ASSERT_EQ(detail["data_mismatches"].size(), 1u);
  EXPECT_EQ(detail["data_mismatches"][0]["sku"], "QMH-1042");
  EXPECT_EQ(detail["data_mismatches"][0]["quantity"], 18);
  EXPECT_EQ(detail["data_mismatches"][0]["serial_count"], 3);
  EXPECT_EQ(detail["summary"]["expected_total"], 0);
}

}  // namespace
}  // namespace qmh::service::testing
