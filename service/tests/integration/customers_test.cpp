// The customer directory: the list, a create that answers an existing
// customer for a known e-mail, updates that keep what their body leaves
// out, delete, the rules on fields, roles and the workspace boundary, and
// the sample invoices that name their customers.
#include <map>
#include <set>

#include "rest/customers/sample_customers.h"
#include "rest/invoices/sample_invoices.h"
#include "rest/json_body.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using CustomersTest = StandInTest;

const std::string kCustomers = "/api/v1/customers";
const std::string kDana = kCustomers + "/" + sample::kDanaWhitfieldId;
// Picks the workspace a request acts in, for a user who is a member of more than one.
const httplib::Headers kInNorthwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};

// A valid body with all eight fields, from which the tests spoil or change one at a time. The
// e-mail is a json value so that null can be passed as well as text. Phone and address are null,
// which on an update empties them.
nlohmann::json suite_body(const std::string& name, const nlohmann::json& email) {
  return {{"name", name},   {"company", "Acme"}, {"status", "ACTIVE"}, {"email", email},
          {"phone", nullptr}, {"city", "Bath"},  {"state", "ME"},      {"address", nullptr}};
}

// Counts the customers the given user sees by reading the whole list. The tests compare it before
// and after a write to tell a stored customer from a refused or matched one.
std::size_t directory_size(const std::string& user = sample::kStaffId) {
  return StandInTest::api().get(kCustomers, user).json().size();
}

TEST_F(CustomersTest, TheListIsTheWorkspacesWholeDirectoryByName) {
  Reply reply = api().get(kCustomers, sample::kReadOnlyId);
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto list = reply.json();
  ASSERT_TRUE(list.is_array());
  ASSERT_EQ(list.size(), static_cast<std::size_t>(sample::kHarborCustomerCount));
  std::vector<std::string> names;
  for (const auto& customer : list) names.push_back(customer["name"]);
  // This order also fixes the indexes used in this file: 3 is Dana Whitfield, 8 is Ruth Calloway
  // and 9 is Walt Pruitt.
  EXPECT_EQ(names, (std::vector<std::string>{"Amara Osei", "Cibao Builders Group", "Colm & Aoife Brennan",
                                             "Dana Whitfield", "Hanna Kowalski", "Luis Ortega", "Malecon Auto Repair",
                                             "Mei Tanaka", "Ruth Calloway", "Walt Pruitt", "Yaque Machinery"}));
  const auto& amara = list[0];
  EXPECT_TRUE(amara["email"].is_null());
  EXPECT_TRUE(amara["address"].is_null());
  EXPECT_EQ(amara["city"], "Westbrook");
  EXPECT_EQ(amara["state"], "ME");
  EXPECT_EQ(amara["status"], "ACTIVE");
  // Ruth Calloway: an inactive customer stays in the list, marked by the status alone.
  EXPECT_EQ(list[8]["status"], "INACTIVE");
  EXPECT_TRUE(list[9]["city"].is_null());

  // With the header naming the other workspace, the same route lists that workspace's single
  // customer and none of the names above.
  auto northwind = api().get(kCustomers, sample::kTwoWorkspacesId, kInNorthwind).json();
  ASSERT_EQ(northwind.size(), 1u);
  EXPECT_EQ(northwind[0]["id"], sample::kNorthwindCustomerId);
}

// Matching ignores letter case and surrounding blanks, and looks only inside the caller's
// workspace. A match answers 200 with the stored record, a new customer 201.
TEST_F(CustomersTest, ACreateWithAKnownEmailAnswersThatCustomerAndStoresNothing) {
  struct Case {
    const char* name;
    nlohmann::json email;
    int status;
    bool matched;
  };
  const Case cases[] = {
      {"other case and blanks", "  DANA.Whitfield@Example.COM ", 200, true},
      {"exactly", "dana.whitfield@example.com", 200, true},
      {"another address", "dana.w@example.com", 201, false},
      {"Northwind's customer is another workspace's", "iris.lindgren@example.com", 201, false},
  };
  // Runs along with the cases: a match leaves it alone and a create adds one, so the four cases
  // end at the starting size plus 2.
  std::size_t expected = directory_size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send("POST", kCustomers, sample::kStaffId, suite_body("Someone", c.email));
    ASSERT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json()["matched_existing"], c.matched);
    if (c.matched) {
      EXPECT_EQ(reply.json()["id"], sample::kDanaWhitfieldId);
      // The body said "Someone". On a match the stored name wins and the sent fields change
      // nothing in the answer.
      EXPECT_EQ(reply.json()["name"], "Dana Whitfield");
    } else {
      ++expected;
      // A new customer's e-mail is compared with the sent one after trimming, so surrounding
      // blanks are not part of what is kept.
      EXPECT_EQ(reply.json()["email"], trimmed(c.email.get<std::string>()));
    }
    EXPECT_EQ(directory_size(), expected);
  }
}

TEST_F(CustomersTest, CustomersWithoutEmailNeverMatch) {
  std::set<std::string> ids;
  // Null comes twice so that a lookup treating two missing e-mails as equal would show. Each item
  // is wrapped in json because a braced list in a for loop needs elements of one type.
  for (const nlohmann::json& email : {nlohmann::json(nullptr), nlohmann::json(""), nlohmann::json("   "),
                                      nlohmann::json(nullptr)}) {
    Reply reply = api().send("POST", kCustomers, sample::kStaffId, suite_body("Walk-in", email));
    ASSERT_EQ(reply.status, 201) << reply.body;
    EXPECT_FALSE(reply.json()["matched_existing"].get<bool>());
    // Empty and blank text are answered as null, the same as no e-mail at all.
    EXPECT_TRUE(reply.json()["email"].is_null());
    ids.insert(reply.json()["id"]);
  }
  // Four distinct ids mean that no create was answered with an earlier customer.
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_EQ(directory_size(), static_cast<std::size_t>(sample::kHarborCustomerCount) + 4);
}

// A key left out keeps its value, while a key sent as null or blank empties the field. The two
// bodies below show one case each, the second applied on top of the first.
TEST_F(CustomersTest, AnUpdateChangesOnlyTheFieldsItsBodySends) {
  // The older page's body: no company, city, state or status.
  Reply older = api().send("PUT", kDana, sample::kStaffId,
                           nlohmann::json{{"name", "Dana Whitfield-Roy"}, {"email", "dana@example.com"},
                                          {"phone", "+1 207 555-0199"}});
  ASSERT_EQ(older.status, 200) << older.body;
  auto dana = older.json();
  EXPECT_EQ(dana["name"], "Dana Whitfield-Roy");
  EXPECT_EQ(dana["email"], "dana@example.com");
  EXPECT_EQ(dana["company"], "Whitfield Builders");
  EXPECT_EQ(dana["city"], "Portland");
  EXPECT_EQ(dana["state"], "ME");
  EXPECT_EQ(dana["address"], "14 Commercial St");
  EXPECT_EQ(dana["status"], "ACTIVE");

  // The suite's body sends every field: null and blank empty them.
  auto suite = suite_body("Dana Roy", "dana@example.com");
  suite["company"] = "   ";
  suite["status"] = "INACTIVE";
  Reply full = api().send("PUT", kDana, sample::kStaffId, suite);
  ASSERT_EQ(full.status, 200) << full.body;
  // The three blanks sent as company come back as null, not as text.
  EXPECT_TRUE(full.json()["company"].is_null());
  // suite_body sends the address as null, which removes the "14 Commercial St" that the first
  // update had kept.
  EXPECT_TRUE(full.json()["address"].is_null());
  EXPECT_EQ(full.json()["city"], "Bath");
  EXPECT_EQ(full.json()["status"], "INACTIVE");
  // "Dana Roy" still sorts between Colm and Hanna, so the record stays at index 3. Comparing whole
  // objects holds the list and the update's answer to the same fields and values.
  EXPECT_EQ(api().get(kCustomers, sample::kStaffId).json()[3], full.json());
}

TEST_F(CustomersTest, AnUpdateMayNotTakeAnotherCustomersEmail) {
  const std::string luis = kCustomers + "/5eed0000-0000-4000-8000-000000010002";
  // The body holds only the e-mail, in another letter case than the stored one. An update reports
  // the clash with 409, where a create would answer the existing customer.
  Reply taken = api().send("PUT", luis, sample::kStaffId, nlohmann::json{{"email", "Dana.Whitfield@example.com"}});
  EXPECT_EQ(taken.status, 409) << taken.body;
  EXPECT_EQ(taken.json()["error"], "duplicate_email");
  // The same address on the customer who already has it is no clash: the record being updated is
  // left out of the comparison.
  EXPECT_EQ(api().send("PUT", kDana, sample::kStaffId, nlohmann::json{{"email", "DANA.WHITFIELD@example.com"}}).status,
            200);
}

// Each case changes one field of a body that is otherwise valid, so the refusal must come from
// that field, and details.field must name it.
TEST_F(CustomersTest, BodiesOutsideTheRulesAreRefused) {
  struct Case {
    const char* name;
    const char* field;
    nlohmann::json value;
  };
  const Case cases[] = {
      {"a status in lower case", "status", "active"},
      {"a status that does not exist", "status", "DELETED"},
      {"no status at all", "status", nullptr},
      {"a status as a number", "status", 1},
      {"a blank name", "name", "  "},
      {"a null name", "name", nullptr},
      {"a name of 201 characters", "name", std::string(201, 'n')},
      {"an e-mail as a number", "email", 42},
      {"a field the record does not have", "notes", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto body = suite_body("Bad", "bad@example.com");
    // Replaces the valid value or, for "notes", adds a key. An unknown key is refused by name, not
    // ignored.
    body[c.field] = c.value;
    // Create and update are held to the same rules, so the nine cases make 18 requests.
    for (const auto& [method, path] : {std::pair{"POST", kCustomers}, std::pair{"PUT", kDana}}) {
      Reply reply = api().send(method, path, sample::kStaffId, body);
      EXPECT_EQ(reply.status, 422) << method << " " << reply.body;
      EXPECT_EQ(reply.json()["details"]["field"], c.field);
    }
  }
  // Tried on a create only: an update may leave the name out, as the e-mail-only body in
  // AnUpdateMayNotTakeAnotherCustomersEmail does.
  auto without_name = suite_body("x", nullptr);
  without_name.erase("name");
  EXPECT_EQ(api().send("POST", kCustomers, sample::kStaffId, without_name).status, 422);
  EXPECT_EQ(directory_size(), static_cast<std::size_t>(sample::kHarborCustomerCount));
  // The count shows that no create got through, the unchanged name that no update did.
  EXPECT_EQ(api().get(kCustomers, sample::kStaffId).json()[3]["name"], "Dana Whitfield");
}

TEST_F(CustomersTest, SqlLookingTextIsStoredAsText) {
  const std::string hostile = "Robert'); DROP TABLE customers; -- %_";
  // The text serves as name and as e-mail, so no e-mail format is enforced: 201 is expected for
  // it.
  Reply created = api().send("POST", kCustomers, sample::kStaffId, suite_body(hostile, hostile));
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(created.json()["name"], hostile);
  Reply again = api().send("POST", kCustomers, sample::kStaffId, suite_body("Copy", hostile));
  // The second create must find the first one by this text, so the quote, the % and the _ have to
  // be taken literally in the lookup as well as in the insert.
  EXPECT_EQ(again.json()["id"], created.json()["id"]);
  EXPECT_EQ(directory_size(), static_cast<std::size_t>(sample::kHarborCustomerCount) + 1);
}

TEST_F(CustomersTest, ADeletedCustomerIsGone) {
  EXPECT_EQ(api().send("DELETE", kDana, sample::kStaffId).status, 204);
  // A second delete is a 404 and not a quiet success.
  EXPECT_EQ(api().send("DELETE", kDana, sample::kStaffId).status, 404);
  // An update of a deleted id does not bring the customer back.
  EXPECT_EQ(api().send("PUT", kDana, sample::kStaffId, suite_body("Back", nullptr)).status, 404);
  EXPECT_EQ(directory_size(), static_cast<std::size_t>(sample::kHarborCustomerCount) - 1);
  // Its e-mail is free again.
  EXPECT_EQ(api().send("POST", kCustomers, sample::kStaffId, suite_body("Dana", "dana.whitfield@example.com")).status,
            201);
}

TEST_F(CustomersTest, ReadOnlyMembersAndOtherWorkspacesWriteNothing) {
  const std::string northwind = kCustomers + "/" + sample::kNorthwindCustomerId;
  // The body is optional because the deletes send none. The method doubles as the case's label.
  struct Case {
    const char* method;
    std::string path;
    std::optional<nlohmann::json> body;
  };
  const Case writes[] = {
      {"POST", kCustomers, suite_body("Rita's", "r@example.com")},
      {"PUT", kDana, suite_body("Rita's", "r@example.com")},
      {"DELETE", kDana, std::nullopt},
  };
  for (const auto& c : writes) {
    SCOPED_TRACE(c.method);
    // These targets are valid for a member who may write, so the 403 comes from the role.
    EXPECT_EQ(api().send(c.method, c.path, sample::kReadOnlyId, c.body).status, 403);
  }
  const Case elsewhere[] = {
      {"PUT", northwind, suite_body("Taken over", nullptr)},
      {"DELETE", northwind, std::nullopt},
  };
  for (const auto& c : elsewhere) {
    SCOPED_TRACE(c.method);
    // max.multi is a member of both; acting in Harbor Goods, Northwind's customer is out of reach.
    EXPECT_EQ(api().send(c.method, c.path, sample::kTwoWorkspacesId, c.body,
                         {{"X-Tenant-ID", sample::kHarborWorkspaceId}}).status, 404);
    // The owner sends no workspace header and gets the same 404 as for an id that does not exist,
    // so the answer does not tell that the customer exists elsewhere.
    EXPECT_EQ(api().send(c.method, c.path, sample::kOwnerId, c.body).status, 404);
  }
  // Read as a member of that workspace: the name shows that the update did not apply, and finding
  // the record at all shows that the deletes did not.
  EXPECT_EQ(api().get(kCustomers, sample::kTwoWorkspacesId, kInNorthwind).json()[0]["name"], "Iris Lindgren");
  EXPECT_EQ(directory_size(sample::kReadOnlyId), static_cast<std::size_t>(sample::kHarborCustomerCount));
}

// Invoices per customer id of a workspace's whole invoice list, as the directory counts them.
std::map<std::string, int> invoices_per_customer(const std::string& user, const httplib::Headers& headers = {}) {
  // Invoices without a customer are counted under the empty string, which keeps them apart from
  // the real ids.
  std::map<std::string, int> counts;
  for (const auto& invoice : StandInTest::api().get("/api/v1/invoices", user, headers).json())
    counts[invoice["customer_id"].is_null() ? "" : invoice["customer_id"].get<std::string>()] += 1;
  return counts;
}

TEST_F(CustomersTest, SampleInvoicesNameTheirCustomersButTheWalkInSale) {
  // The sample team's sales are to counter customers outside the directory.
  EXPECT_EQ(invoices_per_customer(sample::kReadOnlyId),
            (std::map<std::string, int>{{"", 1 + sample::kTeamSaleCount}, {sample::kCibaoId, 2}, {sample::kMaleconId, 2}, {sample::kYaqueId, 2}}));
  // Whole maps are compared, so an invoice naming a customer not listed here fails the test too.
  EXPECT_EQ(invoices_per_customer(sample::kTwoWorkspacesId, kInNorthwind),
            (std::map<std::string, int>{{sample::kNorthwindCustomerId, 1}}));
  // Every customer an invoice names is in the directory, with the name the invoice keeps.
  std::map<std::string, std::string> names;
  // Indexed by id for the loop below, where at() throws on an invoice whose customer is not in the
  // directory, and so fails the test.
  for (const auto& customer : api().get(kCustomers, sample::kReadOnlyId).json()) names[customer["id"]] = customer["name"];
  for (const auto& invoice : api().get("/api/v1/invoices", sample::kReadOnlyId).json())
    if (!invoice["customer_id"].is_null()) EXPECT_EQ(names.at(invoice["customer_id"]), invoice["snapshot_customer_name"]);
}

// The invoices keep the deleted customer's id along with the name and e-mail, which is why the
// loop can still find them by that id.
TEST_F(CustomersTest, InvoicesKeepTheirSnapshotOfADeletedCustomer) {
  ASSERT_EQ(api().send("DELETE", kCustomers + "/" + sample::kCibaoId, sample::kStaffId).status, 204);
  int kept = 0;
  for (const auto& invoice : api().get("/api/v1/invoices", sample::kStaffId).json()) {
    if (invoice["customer_id"] != sample::kCibaoId) continue;
    EXPECT_EQ(invoice["snapshot_customer_name"], "Cibao Builders Group");
    EXPECT_EQ(invoice["snapshot_customer_email"], "orders@cibaobuilders.example");
    ++kept;
  }
  // Without this count the test would pass if no invoice matched and the loop checked nothing. 2
  // is the number the sample invoices give this customer.
  EXPECT_EQ(kept, 2);
}

TEST_F(CustomersTest, TheLargeSeedAddsTwoThousandCustomersWithTenInvoicesEach) {
  // The reset asks for large data in two domains only. The sample customers stay, so the directory
  // below is their count plus the large one.
  ASSERT_EQ(api().control("POST", "reset", nlohmann::json{{"seed", "large"}, {"large_domains", {"invoices", "customers"}}}).status, 200);
  EXPECT_EQ(directory_size(), static_cast<std::size_t>(sample::kHarborCustomerCount + sample::kLargeCustomerCount));
  auto counts = invoices_per_customer(sample::kStaffId);
  // The first and the last id are checked singly, which catches numbering that is off by one at
  // either end.
  EXPECT_EQ(counts[sample::large_customer_id(1)], 10);
  EXPECT_EQ(counts[sample::large_customer_id(sample::kLargeCustomerCount)], 10);
  int bulk = 0;
  // A customer without invoices reads as 0 here, so it shows up as a shortfall in the total.
  for (int n = 1; n <= sample::kLargeCustomerCount; ++n) bulk += counts[sample::large_customer_id(n)];
  EXPECT_EQ(bulk, sample::kLargeInvoiceCount);
}

}  // namespace
}  // namespace qmh::service::testing
