// The older customers page's shape (classic mode): the {customers}
// envelope searched by name with the text taken literally, and the older
// body with notes, whose update leaves the fields it does not know alone.
#include "rest/customers/sample_customers.h"
#include "support/classic_shape.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

const std::string kCustomers = "/api/v1/customers";
const std::string kDana = kCustomers + "/" + sample::kDanaWhitfieldId;

// Tests run in classic mode. What the older shape cannot show, such as status or company, is read
// through suite_record, which leaves that mode for one request and comes back to it.
class ClassicCustomersTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    ask_classic(true);
  }

  // The query is appended as it stands, so it brings its own "?"; an empty one lists everybody.
  // The names keep the order of the answer, and callers compare them in that order.
  static std::vector<std::string> names_for(const std::string& query) {
    Reply reply = api().get(kCustomers + query, sample::kReadOnlyId);
    EXPECT_EQ(reply.status, 200) << reply.body;
    // Held in a variable so that the array the loop walks stays alive until the loop ends.
    auto answer = reply.json();
    std::vector<std::string> names;
    for (const auto& customer : answer["customers"]) names.push_back(customer["name"]);
    return names;
  }

  // The customer as the suite reads it, with the workspace back in the suite's shape for the read.
  static nlohmann::json suite_record(const std::string& id) {
    const nlohmann::json workspace = {{"workspace_id", sample::kHarborWorkspaceId}};
    // The suite's shape answers a bare array and not the envelope, which is why the loop below
    // walks the answer itself. An id that is not in it leaves the result null.
    ask_classic(false);
    nlohmann::json found;
    for (const auto& customer : api().get(kCustomers, sample::kStaffId).json())
      if (customer["id"] == id) found = customer;
    // Without this the caller's next request would be answered in the suite's shape.
    ask_classic(true);
    return found;
  }
};

// Percent-encodes a search so that it reaches the server as typed: "100%" is sent as "100%25", and
// blanks, quotes and semicolons survive the query string too.
std::string encoded(const std::string& text) { return httplib::detail::encode_query_param(text); }

TEST_F(ClassicCustomersTest, TheListIsAnEnvelopeOfOlderRecords) {
  Reply reply = api().get(kCustomers, sample::kReadOnlyId);
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto answer = reply.json();
  ASSERT_TRUE(answer.is_object());
  ASSERT_EQ(answer["customers"].size(), static_cast<std::size_t>(sample::kHarborCustomerCount));
  // The position is part of the check, as this customer is the fourth of the list. Comparing the
  // whole object also fixes the set of keys: notes is present as null when there are none, and no
  // field of the suite appears.
  auto dana = answer["customers"][3];
  EXPECT_EQ(dana, (nlohmann::json{{"id", sample::kDanaWhitfieldId}, {"name", "Dana Whitfield"},
                                  {"email", "dana.whitfield@example.com"}, {"phone", "+1 207 555-0141"},
                                  {"address", "14 Commercial St"}, {"notes", nullptr}}));
}

// The two customers made first differ just where a wildcard would blur them. If % matched
// anything, "100%" would find both; if _ matched any character, "s_C" would also find the "s C" of
// "1000 Parts Co".
TEST_F(ClassicCustomersTest, SearchesMatchPartOfTheNameAsPlainText) {
  ASSERT_EQ(api().send("POST", kCustomers, sample::kStaffId, nlohmann::json{{"name", "100% Parts_Co"}}).status, 201);
  ASSERT_EQ(api().send("POST", kCustomers, sample::kStaffId, nlohmann::json{{"name", "1000 Parts Co"}}).status, 201);
  struct Case {
    const char* name;
    std::string search;
    std::vector<std::string> names;
  };
  // An empty list of names still means a 200 with an empty envelope, since names_for checks the
  // status. The e-mail case uses a text found in a sample customer's e-mail but in no name.
  const Case cases[] = {
      {"part of a name, any case", "WHIT", {"Dana Whitfield"}},
      {"blanks around it", "  ortega ", {"Luis Ortega"}},
      {"a name's letters are not its e-mail", "example.com", {}},
      {"% is a percent sign", "100%", {"100% Parts_Co"}},
      {"_ is an underscore", "s_C", {"100% Parts_Co"}},
      {"a lone % matches only names with one", "%", {"100% Parts_Co"}},
      {"SQL-looking text", "' OR '1'='1", {}},
      {"a statement", "x'; DROP TABLE customers; --", {}},
      {"a backslash", "\\", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(names_for("?search=" + encoded(c.search)), c.names);
  }
  // The sample customers and the two made above are all still there, after the searches that look
  // like statements as well.
  EXPECT_EQ(names_for("").size(), static_cast<std::size_t>(sample::kHarborCustomerCount) + 2);
}

TEST_F(ClassicCustomersTest, AnOlderUpdateKeepsCompanyCityStateAndStatus) {
  const std::string ruth_id = "5eed0000-0000-4000-8000-000000010006";
  // Taken before the update, as the older answer does not show the fields compared below.
  auto before = suite_record(ruth_id);
  // Phone and address are left out of the body, yet the answer still has them: here an omitted
  // field keeps its value, unlike a product's PUT in classic mode. The blanks around the name are
  // trimmed.
  Reply reply = api().send("PUT", kCustomers + "/" + ruth_id, sample::kStaffId,
                           nlohmann::json{{"name", " Ruth Calloway-Hart "}, {"email", "ruth@calloway.example"},
                                          {"notes", "Gate code 4411"}});
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(reply.json(), (nlohmann::json{{"id", ruth_id}, {"name", "Ruth Calloway-Hart"}, {"email", "ruth@calloway.example"},
                                          {"phone", "+1 603 555-0125"}, {"address", "88 Market St"},
                                          {"notes", "Gate code 4411"}}));
  auto after = suite_record(ruth_id);
  for (const char* kept : {"company", "city", "state", "status"}) {
    SCOPED_TRACE(kept);
    EXPECT_EQ(after[kept], before[kept]);
  }
  // Fixed values besides the comparison: had the record not been found, both reads would be null
  // and the loop above would pass on nothing. They also show that an update does not make an
  // inactive customer active.
  EXPECT_EQ(after["status"], "INACTIVE");
  EXPECT_EQ(after["company"], "Calloway Fencing");
}

TEST_F(ClassicCustomersTest, AnOlderCreateTakesNotesAndNotTheSuitesFields) {
  Reply created = api().send("POST", kCustomers, sample::kStaffId,
                             nlohmann::json{{"name", "Wren Albright"}, {"email", "wren@example.com"}, {"notes", "Prefers e-mail"}});
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(created.json()["notes"], "Prefers e-mail");
  EXPECT_FALSE(created.json().contains("matched_existing"));
  // The older body cannot name a status, so the one a new customer gets is only visible in the
  // suite's shape.
  EXPECT_EQ(suite_record(created.json()["id"])["status"], "ACTIVE");
  // The name alone would be accepted, as the creates above show, so it is the city that makes this
  // body a 422 and not a field silently dropped.
  Reply suite_body = api().send("POST", kCustomers, sample::kStaffId,
                                nlohmann::json{{"name", "Suite"}, {"city", "Bath"}});
  EXPECT_EQ(suite_body.status, 422) << suite_body.body;
}

}  // namespace
}  // namespace qmh::service::testing
