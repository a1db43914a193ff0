// The older representatives page's shape (classic mode): the
// {representatives} envelope searched by name with the text taken literally,
// and the older body of name, e-mail, phone and notes, whose create is an
// active representative without earnings and whose update leaves role,
// state, earnings and terms alone.
#include "rest/representatives/sample_representatives.h"
#include "support/classic_shape.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

const std::string kRepresentatives = "/api/v1/representatives";

// The cases work in classic mode and look at the stored record through suite_record wherever the
// older shape hides a field.
class ClassicRepresentativesTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    ask_classic(true);
  }

  // The query brings its own "?", and an empty one lists the whole team. A failed status is
  // reported without stopping the test, as the function has to return a value.
  static std::vector<std::string> names_for(const std::string& query) {
    Reply reply = api().get(kRepresentatives + query, sample::kReadOnlyId);
    EXPECT_EQ(reply.status, 200) << reply.body;
    auto answer = reply.json();
    std::vector<std::string> names;
    for (const auto& representative : answer["representatives"]) names.push_back(representative["name"]);
    return names;
  }

  // The representative as the suite reads it, the workspace back in the suite's shape for the read.
  static nlohmann::json suite_record(const std::string& id) {
    // Leaves classic mode for this one read, whose answer is a bare array and not an envelope. An
    // id that is not found gives null.
    ask_classic(false);
    nlohmann::json found;
    for (const auto& representative : api().get(kRepresentatives, sample::kStaffId).json())
      if (representative["id"] == id) found = representative;
    // Callers send further older requests after this, so the mode has to be restored before
    // returning.
    ask_classic(true);
    return found;
  }
};

// Turns the text into a query value, so that % and _ reach the search as characters: "100%"
// travels as "100%25".
std::string encoded(const std::string& text) { return httplib::detail::encode_query_param(text); }

TEST_F(ClassicRepresentativesTest, TheListIsAnEnvelopeOfOlderRecords) {
  Reply reply = api().get(kRepresentatives, sample::kReadOnlyId);
  ASSERT_EQ(reply.status, 200) << reply.body;
  // Takes a copy of the array, so it does not depend on the parsed answer it came from.
  auto team = reply.json()["representatives"];
  ASSERT_EQ(team.size(), static_cast<std::size_t>(sample::kHarborRepresentativeCount));
  // The whole record is compared: five keys and none of the suite's, such as role or
  // commission_rate.
  EXPECT_EQ(team[0], (nlohmann::json{{"id", sample::kGraceHolmId}, {"name", "Grace Holm"},
                                     {"email", "grace.holm@harbor-goods.example"}, {"phone", "(207) 555-0101"},
                                     {"notes", "Leads the trade accounts."}}));
}

// The two names added differ only in the characters a pattern would treat as wildcards. "100%" and
// "s_C" must each find the first alone; as patterns they would find "1000 Sales Co" too.
TEST_F(ClassicRepresentativesTest, SearchesMatchPartOfTheNameAsPlainText) {
  for (const char* name : {"100% Sales_Co", "1000 Sales Co"})
    ASSERT_EQ(api().send("POST", kRepresentatives, sample::kStaffId, nlohmann::json{{"name", name}}).status, 201);
  struct Case {
    const char* name;
    std::string search;
    std::vector<std::string> names;
  };
  // The e-mail case searches for a text that a sample representative's e-mail contains; finding
  // nobody shows that only names are searched.
  const Case cases[] = {
      {"part of a name, any case", "HOLM", {"Grace Holm"}},
      {"blanks around it", "  marsh ", {"Theo Marsh"}},
      {"an e-mail is not a name", "harbor-goods", {}},
      {"% is a percent sign", "100%", {"100% Sales_Co"}},
      {"_ is an underscore", "s_C", {"100% Sales_Co"}},
      {"SQL-looking text", "' OR '1'='1", {}},
      {"a statement", "x'; DROP TABLE representatives; --", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names_for("?search=" + encoded(c.search)), c.names);
  }
  // The full list afterwards has the sample team and the two added, so no search has removed
  // anyone.
  EXPECT_EQ(names_for("").size(), static_cast<std::size_t>(sample::kHarborRepresentativeCount) + 2);
}

TEST_F(ClassicRepresentativesTest, AnOlderCreateIsActiveWithTheDefaultRoleAndNoEarnings) {
  Reply created = api().send("POST", kRepresentatives, sample::kStaffId,
                             nlohmann::json{{"name", " Nora Quist "}, {"notes", "Mornings only"}});
  ASSERT_EQ(created.status, 201) << created.body;
  // The id is made by the server, so it is copied from the answer and only the other fields are
  // really compared. The name comes back trimmed, and what was not sent is null and not left out.
  EXPECT_EQ(created.json(), (nlohmann::json{{"id", created.json()["id"]}, {"name", "Nora Quist"}, {"email", nullptr},
                                            {"phone", nullptr}, {"notes", "Mornings only"}}));
  // Role, state and earnings do not appear in the older answer; the defaults the server filled in
  // can only be seen in the suite's shape.
  auto nora = suite_record(created.json()["id"]);
  EXPECT_EQ(nora["role"], "Sales Associate");
  EXPECT_TRUE(nora["is_active"].get<bool>());
  EXPECT_EQ(nora["commission_rate"], 0);
  EXPECT_EQ(nora["monthly_target"], 0);
  // The older create refuses the suite's fields and does not ignore them, so a caller learns that
  // the value was not taken.
  for (const char* suite_field : {"commission_rate", "role", "is_active"}) {
    SCOPED_TRACE(suite_field);
    Reply refused = api().send("POST", kRepresentatives, sample::kOwnerId,
                               nlohmann::json{{"name", "Suite"}, {suite_field, nlohmann::json(3)}});
    EXPECT_EQ(refused.status, 422) << refused.body;
  }
}

// The older body names just part of the record. The phone, which it knows but leaves out here,
// must survive like the fields it has no word for.
TEST_F(ClassicRepresentativesTest, AnOlderUpdateKeepsRoleStateEarningsAndTerms) {
  const std::string theo = kRepresentatives + "/" + sample::kTheoMarshId;
  // Must be read before the PUT, as it is the only record of what the hidden fields held.
  auto before = suite_record(sample::kTheoMarshId);
  Reply updated = api().send("PUT", theo, sample::kStaffId,
                             nlohmann::json{{"name", "Theo Marsh-Lind"}, {"email", "theo@harbor-goods.example"}});
  ASSERT_EQ(updated.status, 200) << updated.body;
  EXPECT_EQ(updated.json()["phone"], "(207) 555-0102");
  EXPECT_FALSE(updated.json().contains("role"));
  auto after = suite_record(sample::kTheoMarshId);
  // Compared with the earlier read and not with fixed values, so a change to the sample's terms or
  // rates does not break this test.
  for (const char* kept : {"role", "is_active", "commission_rate", "monthly_target", "terms", "phone"}) {
    SCOPED_TRACE(kept);
    EXPECT_EQ(after[kept], before[kept]);
  }
  // Shows that the update was really stored; without it, the unchanged fields above would prove
  // little.
  EXPECT_EQ(after["name"], "Theo Marsh-Lind");
}

}  // namespace
}  // namespace qmh::service::testing
