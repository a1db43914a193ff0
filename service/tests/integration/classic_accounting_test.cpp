// The older accounting page's tracker (classic mode): the envelopes and
// records, amounts in cents answered as numbers, the PUT rules, taken
// names and used accounts (409), Miscellaneous taking a deleted category's
// transactions, accountants writing, and the ledger of the suite untouched.
#include <algorithm>

#include "support/classic_shape.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

// Drives the accounting tracker through create, read, replace and delete, and after many of the
// writes reads the lists again to see what was stored and not just what was answered. Helpers find
// accounts and categories by name, and transaction_body builds one valid request from them that a
// test alters field by field. Expected counts and conflicts rest on the sample data, such as the
// single transaction that is not active and the lease account in use. The last test writes in the
// older shape and reads the same paths in the other one, to show that the two sets of records are
// separate.
const std::string kTransactions = "/api/v1/journal-entries";
const std::string kAccounts = "/api/v1/accounts";
const std::string kCategories = "/api/v1/accounting/categories";
// Sent along with a request, it makes the call act in the second workspace, whose records the
// tests use to show that ids do not cross over.
const httplib::Headers kNorthwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};

class ClassicAccountingTest : public StandInTest {
 protected:
  // The list helpers read answers by field name, which works only with the older shape on; a test
  // that turns it off has to turn it on again before calling them.
  void SetUp() override {
    StandInTest::SetUp();
    ask_classic(true);
  }

  static nlohmann::json listed(const std::string& path, const char* field, httplib::Headers headers = {},
                               const std::string& user = sample::kReadOnlyId) {
    Reply reply = api().get(path, user, std::move(headers));
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json()[field];
  }

  // The id of the first listed row whose `name` is this, in Harbor Goods or the workspace the headers name.
  static std::string id_named(const std::string& path, const char* field, const char* id_field, const std::string& name,
                              httplib::Headers headers = {}) {
    // Chosen before the headers are moved away on the next line. With a workspace header the
    // request goes out as the user who can also read that workspace.
    const std::string user = headers.empty() ? sample::kReadOnlyId : sample::kTwoWorkspacesId;
    for (const auto& row : listed(path, field, std::move(headers), user))
      if (row["name"] == name) return row[id_field];
    ADD_FAILURE() << "no row named " << name;
    return "";
  }

  static std::string account(const std::string& name) { return id_named(kAccounts, "accounts", "account_id", name); }
  static std::string category(const std::string& name) { return id_named(kCategories, "categories", "category_id", name); }

  // Each call looks up the account and category ids afresh, so it needs the server running. update
  // replaces the keys given in changes and leaves the others; a null there becomes a null value
  // and does not remove the field.
  static nlohmann::json transaction_body(const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json body = {{"date", "2026-03-09"},           {"description", " Paper towels "}, {"amount", 175},
                           {"transaction_type", "expense"},  {"account_id", account("Office Supplies")},
                           {"category_id", category("Office")}, {"reference_note", "Receipt 17"}, {"linked_invoice_id", ""}};
    body.update(changes);
    return body;
  }

  static Reply create(const nlohmann::json& body, const std::string& user = sample::kAccountantId) {
    return api().send("POST", kTransactions, user, body);
  }

  // Finds the record by reading the whole list, and answers json null when the id is gone, which
  // the check after a delete relies on.
  static nlohmann::json transaction(const std::string& id) {
    for (const auto& row : listed(kTransactions, "transactions"))
      if (row["transaction_id"] == id) return row;
    return nullptr;
  }

  // On a transaction without an invoice the link is an empty string, not a missing field, so
  // emptiness is what is tested.
  static nlohmann::json linked_transaction() {
    for (const auto& row : listed(kTransactions, "transactions"))
      if (!row["linked_invoice_id"].get<std::string>().empty()) return row;
    ADD_FAILURE() << "no invoice-linked transaction";
    return nullptr;
  }
};

TEST_F(ClassicAccountingTest, ListsAreEnvelopesOfTheOlderRecords) {
  auto transactions = listed(kTransactions, "transactions");
  ASSERT_GT(transactions.size(), 40u);
  // Newest first; equal days may follow each other, and year-month-day text compares in date
  // order.
  for (std::size_t i = 1; i < transactions.size(); ++i)
    ASSERT_GE(transactions[i - 1]["date"].get<std::string>(), transactions[i]["date"].get<std::string>());
  std::set<std::string> keys;
  for (const auto& [key, value] : transactions[0].items()) keys.insert(key);
  std::set<std::string> expected = {"transaction_id", "date",           "description",       "amount", "transaction_type", "account_id",
                                    "account_name",   "reference_note", "linked_invoice_id", "status"};
  // The two category fields come together or not at all, so the expected keys depend on the first
  // row: ten without a category, twelve with one.
  if (transactions[0].contains("category_id")) expected.insert({"category_id", "category_name"});
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(transactions[0]["amount"].is_number());
  // Rows that are not active stay in the list, and the sample data must hold exactly one for this
  // to pass.
  auto statuses = std::count_if(transactions.begin(), transactions.end(), [](const auto& row) { return row["status"] != "active"; });
  EXPECT_EQ(statuses, 1);

  auto recent = listed(kTransactions + "?limit=10", "transactions");
  ASSERT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent[0], transactions[0]);
  EXPECT_EQ(recent[9], transactions[9]);
  // A limit of 10 is taken while 1001 is refused, so there is a ceiling; text, fractions, 0 and
  // negatives are refused too, rather than read as no limit.
  for (const char* limit : {"0", "x", "1001", "-1", "5.5"})
    EXPECT_EQ(api().get(kTransactions + "?limit=" + limit, sample::kReadOnlyId).status, 422) << limit;

  auto accounts = listed(kAccounts, "accounts");
  std::set<std::string> types;
  for (const auto& row : accounts) types.insert(row["account_type"]);
  EXPECT_EQ(types, (std::set<std::string>{"income", "expense", "cost_of_goods_sold"}));
  EXPECT_EQ(accounts[0].size(), 4u);

  // A request that does not ask for the older shape reads the ledger's bare arrays on the same paths.
  ask_classic(false);
  EXPECT_TRUE(api().get(kTransactions, sample::kReadOnlyId).json().is_array());
  EXPECT_TRUE(api().get(kAccounts, sample::kReadOnlyId).json().is_array());
}

TEST_F(ClassicAccountingTest, CreatesAreCheckedAndAmountsKeptInCents) {
  struct Case {
    const char* name;
    nlohmann::json changes;
    int status;
    std::string field;
    std::string message = "";
  };
  const std::string amount_refusal = "Amount must be greater than 0, with at most two decimals.";
  // Bears the same name as the account in the valid body, so only the workspace of the id can be
  // the reason for the refusal.
  const std::string northwind_account = id_named(kAccounts, "accounts", "account_id", "Office Supplies", kNorthwind);
  // Amounts may come as numbers or as text. 1.005 is refused, not rounded to 1.00 or 1.01, and
  // 1000000000.01 is one cent over the ceiling.
  const Case cases[] = {
      {"a whole number", {{"amount", 175}}, 201, ""},
      {"cents as a number", {{"amount", 19.99}}, 201, ""},
      {"cents as text", {{"amount", "0.07"}}, 201, ""},
      {"no category, note or link", {{"category_id", ""}, {"reference_note", ""}}, 201, ""},
      {"zero", {{"amount", 0}}, 422, "amount", amount_refusal},
      {"negative", {{"amount", -5}}, 422, "amount", amount_refusal},
      {"a third decimal", {{"amount", 1.005}}, 422, "amount", amount_refusal},
      {"past the ceiling", {{"amount", "1000000000.01"}}, 422, "amount", "Amount must be at most 1,000,000,000.00."},
      {"letters", {{"amount", "ten"}}, 422, "amount"},
      {"no amount", {{"amount", nullptr}}, 422, "amount"},
      {"a blank description", {{"description", "   "}}, 422, "description"},
      {"no date", {{"date", ""}}, 422, "date"},
      {"not a day", {{"date", "2026-02-30"}}, 422, "date"},
      {"another type", {{"transaction_type", "transfer"}}, 422, "transaction_type"},
      {"no account", {{"account_id", ""}}, 422, "account_id"},
      {"an unknown account", {{"account_id", "x' OR '1'='1"}}, 422, "account_id"},
      {"another workspace's account", {{"account_id", northwind_account}}, 422, "account_id"},
      {"an unknown category", {{"category_id", "nope"}}, 422, "category_id"},
      {"an unknown invoice", {{"linked_invoice_id", "nope"}}, 422, "linked_invoice_id"},
      {"a field of no transaction", {{"status", "void"}}, 422, "status"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto body = transaction_body(c.changes);
    // A null amount in a case means that the field is left out, so the request goes without one.
    if (body["amount"].is_null()) body.erase("amount");
    Reply reply = create(body);
    ASSERT_EQ(reply.status, c.status) << reply.body;
    if (c.status != 201) {
      EXPECT_EQ(reply.json()["details"]["field"], c.field);
      if (!c.message.empty()) EXPECT_EQ(reply.json()["message"], c.message);
      continue;
    }
    // Read back from the list, so the answer to the POST has to match the stored record in each
    // field.
    auto stored = transaction(reply.json()["transaction_id"]);
    EXPECT_EQ(stored, reply.json());
    EXPECT_EQ(stored["description"], " Paper towels ");
    EXPECT_EQ(stored["status"], "active");
    EXPECT_EQ(stored["account_name"], "Office Supplies");
  }
  auto made = listed(kTransactions, "transactions");
  std::vector<double> amounts;
  for (const auto& row : made)
    if (row["description"] == " Paper towels ") amounts.push_back(row["amount"]);
  std::sort(amounts.begin(), amounts.end());
  // Only the four accepted cases may have left a row. 175 comes twice: once from the whole-number
  // case and once from the case without category and note, which keeps the default amount. An
  // extra value would mean that a refused request was stored.
  EXPECT_EQ(amounts, (std::vector<double>{0.07, 19.99, 175, 175}));
}

TEST_F(ClassicAccountingTest, APutReplacesTheFieldsButNeverTheInvoiceLink) {
  Reply made = create(transaction_body());
  ASSERT_EQ(made.status, 201) << made.body;
  const std::string path = kTransactions + "/" + made.json()["transaction_id"].get<std::string>();
  // Leaves out category_id and reference_note and types an invoice link, to cover clearing by
  // absence and a link that cannot be set.
  nlohmann::json changed = {{"date", "2026-03-10"},          {"description", "Paper and ink"}, {"amount", "12.34"},
                            {"transaction_type", "income"}, {"account_id", account("Product Sales")}, {"linked_invoice_id", "typed"}};
  Reply put = api().send("PUT", path, sample::kAccountantId, changed);
  ASSERT_EQ(put.status, 200) << put.body;
  auto stored = put.json();
  EXPECT_EQ(stored["date"], "2026-03-10");
  EXPECT_EQ(stored["amount"], 12.34);
  EXPECT_EQ(stored["account_name"], "Product Sales");
  EXPECT_FALSE(stored.contains("category_id")) << "an absent category clears it";
  EXPECT_EQ(stored["reference_note"], "") << "an absent note clears it";
  EXPECT_EQ(stored["linked_invoice_id"], "");
  // Without an invoice the amount is required, and the refused PUT must leave the record as the
  // first one stored it.
  changed.erase("amount");
  Reply no_amount = api().send("PUT", path, sample::kAccountantId, changed);
  EXPECT_EQ(no_amount.status, 422);
  EXPECT_EQ(transaction(stored["transaction_id"]), stored);

  auto linked = linked_transaction();
  const std::string linked_path = kTransactions + "/" + linked["transaction_id"].get<std::string>();
  // Holds no amount: on an invoice-linked transaction that keeps the stored one, and the empty
  // link does not clear the invoice. A different amount, tried below with 1 added, is refused.
  nlohmann::json edit = {{"date", linked["date"]},           {"description", "Invoice paid in store"}, {"transaction_type", "income"},
                         {"account_id", linked["account_id"]}, {"category_id", category("Office")},     {"linked_invoice_id", ""}};
  Reply kept = api().send("PUT", linked_path, sample::kAccountantId, edit);
  ASSERT_EQ(kept.status, 200) << kept.body;
  EXPECT_EQ(kept.json()["amount"], linked["amount"]);
  EXPECT_EQ(kept.json()["linked_invoice_id"], linked["linked_invoice_id"]);
  EXPECT_EQ(kept.json()["category_name"], "Office");
  edit["amount"] = linked["amount"].get<double>() + 1;
  EXPECT_EQ(api().send("PUT", linked_path, sample::kAccountantId, edit).status, 422);
  EXPECT_EQ(transaction(linked["transaction_id"])["amount"], linked["amount"]);

  EXPECT_EQ(api().send("PUT", kTransactions + "/nope", sample::kAccountantId, transaction_body()).status, 404);
  // Another workspace's transaction is not found from there.
  EXPECT_EQ(api().send("PUT", path, sample::kTwoWorkspacesId, transaction_body(), kNorthwind).status, 404);
  // Must come before the accountant's delete, since afterwards a 404 would say nothing about
  // workspaces.
  EXPECT_EQ(api().send("DELETE", path, sample::kTwoWorkspacesId, std::nullopt, kNorthwind).status, 404);
  EXPECT_EQ(api().send("DELETE", path, sample::kAccountantId).status, 204);
  EXPECT_TRUE(transaction(stored["transaction_id"]).is_null());
}

TEST_F(ClassicAccountingTest, TakenNamesAndUsedAccountsAreConflicts) {
  struct Case {
    const char* name;
    std::string method;
    std::string path;
    nlohmann::json body;
    int status;
  };
  Reply added = api().send("POST", kAccounts, sample::kAccountantId, nlohmann::json{{"name", " Rent "}, {"account_type", "expense"}});
  ASSERT_EQ(added.status, 201) << added.body;
  EXPECT_EQ(added.json()["name"], "Rent");
  EXPECT_EQ(added.json()["is_default"], false);
  const std::string rent = kAccounts + "/" + added.json()["account_id"].get<std::string>();
  // The cases run in order on one server state: Rent is renamed to RENT, then deleted, then not
  // found. An account's name clashes regardless of letter case and account type, but not with
  // itself, and a category's clashes despite a leading space.
  const Case cases[] = {
      {"an account's name again", "POST", kAccounts, {{"name", "rent"}, {"account_type", "income"}}, 409},
      {"a rename to another's name", "PUT", rent, {{"name", "Utilities"}, {"account_type", "expense"}}, 409},
      {"a rename in another letter case", "PUT", rent, {{"name", "RENT"}, {"account_type", "cost_of_goods_sold"}}, 200},
      {"a blank name", "POST", kAccounts, {{"name", "  "}, {"account_type", "expense"}}, 422},
      {"another type", "POST", kAccounts, {{"name", "Bank"}, {"account_type", "asset"}}, 422},
      {"a category's name again", "POST", kCategories, {{"name", " occupancy"}}, 409},
      {"a category renamed to Miscellaneous", "PUT", kCategories + "/" + category("Travel"), {{"name", "Miscellaneous"}}, 409},
      {"a used account deleted", "DELETE", kAccounts + "/" + account("Store Lease"), nullptr, 409},
      {"an unused account deleted", "DELETE", rent, nullptr, 204},
      {"a deleted account", "DELETE", rent, nullptr, 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A case's nullptr body becomes no body at all, so the DELETE requests go out without one.
    Reply reply = api().send(c.method, c.path, sample::kAccountantId, c.body.is_null() ? std::nullopt : std::optional(c.body));
    EXPECT_EQ(reply.status, c.status) << reply.body;
  }
  Reply used = api().send("DELETE", kAccounts + "/" + account("Store Lease"), sample::kAccountantId);
  EXPECT_EQ(used.json()["message"], "This account has associated transactions and cannot be deleted.");
  Reply taken = api().send("POST", kCategories, sample::kAccountantId, nlohmann::json{{"name", "Office"}});
  EXPECT_EQ(taken.json()["message"], "A category with this name already exists.");
}

TEST_F(ClassicAccountingTest, ADeletedCategorysTransactionsMoveToMiscellaneous) {
  const std::string occupancy = category("Occupancy");
  std::size_t moved = 0;
  // Rows without a category have no category_id, so value supplies an empty string; each match
  // adds 1.
  for (const auto& row : listed(kTransactions, "transactions")) moved += row.value("category_id", "") == occupancy;
  ASSERT_GT(moved, 10u);
  const std::size_t before = listed(kTransactions, "transactions").size();
  ASSERT_EQ(api().send("DELETE", kCategories + "/" + occupancy, sample::kAccountantId).status, 204);
  // Looked up only after the delete, so the category need not exist beforehand.
  const std::string miscellaneous = category("Miscellaneous");
  std::size_t under_miscellaneous = 0;
  for (const auto& row : listed(kTransactions, "transactions")) {
    EXPECT_NE(row.value("category_id", ""), occupancy);
    under_miscellaneous += row.value("category_id", "") == miscellaneous;
  }
  // Equal only if no transaction was under Miscellaneous before the delete; together with the
  // unchanged list size it shows that rows moved and none were lost.
  EXPECT_EQ(under_miscellaneous, moved);
  EXPECT_EQ(listed(kTransactions, "transactions").size(), before);

  Reply refused = api().send("DELETE", kCategories + "/" + miscellaneous, sample::kAccountantId);
  EXPECT_EQ(refused.status, 409);
  EXPECT_EQ(refused.json()["message"], "The Miscellaneous category can’t be deleted: it takes the transactions of deleted categories.");
  EXPECT_EQ(api().send("PUT", kCategories + "/" + miscellaneous, sample::kAccountantId, nlohmann::json{{"name", "Other"}}).status, 422);
  auto categories = listed(kCategories, "categories");
  EXPECT_TRUE(std::any_of(categories.begin(), categories.end(), [](const auto& row) { return row["name"] == "Miscellaneous" && row["is_default"] == true; }));
}

TEST_F(ClassicAccountingTest, AccountantsAndAboveWriteEveryoneReads) {
  struct Case {
    const char* who;
    std::string user;
    int write_status;
  };
  const Case cases[] = {
      {"read only", sample::kReadOnlyId, 403},
      {"staff", sample::kStaffId, 403},
      {"accountant", sample::kAccountantId, 201},
      {"owner", sample::kOwnerId, 201},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    // The number makes the names differ per role; the owner would otherwise get 409 for the
    // accountant's name instead of 201. An account and a category may share a name, as they are
    // checked apart.
    const std::string name = "Booth fees " + std::to_string(++n);
    EXPECT_EQ(api().get(kTransactions, c.user).status, 200);
    EXPECT_EQ(api().get(kAccounts, c.user).status, 200);
    EXPECT_EQ(api().get(kCategories, c.user).status, 200);
    EXPECT_EQ(create(transaction_body(), c.user).status, c.write_status);
    EXPECT_EQ(api().send("POST", kAccounts, c.user, nlohmann::json{{"name", name}, {"account_type", "expense"}}).status, c.write_status);
    EXPECT_EQ(api().send("POST", kCategories, c.user, nlohmann::json{{"name", name}}).status, c.write_status);
  }
}

TEST_F(ClassicAccountingTest, TheLedgerIsUntouched) {
  const httplib::Headers harbor = {{"X-Tenant-ID", sample::kHarborWorkspaceId}};
  // Turns the older shape off for its two reads and on again before returning, since the helpers
  // called between the two snapshots need it.
  auto suite_state = [&] {
    ask_classic(false);
    auto state = nlohmann::json{{"entries", api().get(kTransactions, sample::kAccountantId).json()},
                                {"accounts", api().get(kAccounts, sample::kAccountantId).json()}};
    ask_classic(true);
    return state;
  };
  auto before = suite_state();
  // Two equal error answers would pass the comparison at the end, so the first snapshot must hold
  // a real list.
  ASSERT_TRUE(before["entries"].is_array());
  Reply made = create(transaction_body());
  ASSERT_EQ(made.status, 201);
  const std::string path = kTransactions + "/" + made.json()["transaction_id"].get<std::string>();
  ASSERT_EQ(api().send("PUT", path, sample::kAccountantId, transaction_body({{"amount", 3}})).status, 200);
  ASSERT_EQ(api().send("DELETE", path, sample::kAccountantId).status, 204);
  // This account is left in place, unlike the transaction, so the final comparison shows that it
  // does not appear among the ledger's accounts.
  ASSERT_EQ(api().send("POST", kAccounts, sample::kAccountantId, nlohmann::json{{"name", "Cash"}, {"account_type", "income"}}).status, 201);
  EXPECT_EQ(suite_state(), before);
}

}  // namespace
}  // namespace qmh::service::testing
