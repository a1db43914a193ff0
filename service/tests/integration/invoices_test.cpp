// The suite's invoice endpoints: amounts from the lines, the state rules,
// roles, payments once per Idempotency-Key also when the answer is lost,
// e-mail with its failures and PDF, and the workspace boundary.
#include "clock.h"
#include "rest/customers/sample_customers.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/invoices/sample_invoices.h"
#include "rest/representatives/sample_representatives.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using InvoicesTest = StandInTest;

const std::string kInvoices = "/api/v1/invoices";
// The tests rely on the state of each of these sample invoices: the draft can still be edited, the
// pending one takes payments and e-mail, and the paid and cancelled ones refuse the changes tried
// on them.
const std::string kDraft = kInvoices + "/5eed0000-0000-4000-8000-0000000f0001";
const std::string kPending = kInvoices + "/5eed0000-0000-4000-8000-0000000f0002";
const std::string kPaid = kInvoices + "/5eed0000-0000-4000-8000-0000000f0006";
const std::string kCancelled = kInvoices + "/5eed0000-0000-4000-8000-0000000f0007";
const std::string kNorthwindInvoice = kInvoices + "/5eed0000-0000-4000-8000-0000000f0101";

// The first ten characters of the ISO time are the day as YYYY-MM-DD, in UTC. Days in this form
// sort as text in date order, which the start date test depends on.
std::string today() { return iso_utc(std::time(nullptr)).substr(0, 10); }

// A body the service accepts, which the refusal cases copy and spoil in one place. The first line
// is tied to a stock product and sends its price as a number with its own subtotal and tax; the
// second has no product, sends its price as text and leaves subtotal and tax out. The first line's
// tax stays 15.2 whatever the quantity.
nlohmann::json draft_body(std::int64_t quantity) {
  return {{"invoice_date", today()},
          {"due_date", today()},
          {"delivery_fee", "5.00"},
          {"location_id", sample::kHarborMainStoreId},
          {"snapshot_customer_name", "Ozama Facilities"},
          {"snapshot_customer_email", "purchasing@ozama.example"},
          {"line_items",
           {{{"tenant_inventory_id", sample::kImpactDriverId},
             {"snapshot_product_name", "Cordless Impact Driver"},
             {"unit_price", 189.99},
             {"quantity", quantity},
             {"subtotal", 189.99 * static_cast<double>(quantity)},
             {"line_tax", 15.2}},
            {{"tenant_inventory_id", nullptr}, {"snapshot_product_name", "Setup"}, {"unit_price", "40"}, {"quantity", 1}}}}};
}

nlohmann::json payment(double amount) {
  return {{"amount", amount}, {"paid_at", today()}, {"method", "Card"}, {"note", nullptr}};
}

TEST_F(InvoicesTest, CreatesADraftWithAmountsFromItsLines) {
  Reply created = api().send("POST", kInvoices, sample::kStaffId, draft_body(2));
  ASSERT_EQ(created.status, 201) << created.body;
  auto invoice = created.json();
  EXPECT_EQ(invoice["status"], "draft");
  // Numbering continues after the sample invoices within the current year. The literal 0 pads the
  // number: a sample count of 12 would give "-013".
  EXPECT_EQ(invoice["invoice_number"], "INV-" + today().substr(0, 4) + "-0" + std::to_string(sample::kHarborSampleInvoiceCount + 1));
  // Two drivers at 189.99 make 379.98, and the setup line without a subtotal counts as 1 x 40,
  // which gives 419.98.
  EXPECT_EQ(invoice["subtotal"], "419.98");
  EXPECT_EQ(invoice["tax"], "15.20");
  // 419.98 plus the 15.20 tax plus the 5.00 delivery fee is 440.18. Nothing has been paid yet, so
  // the balance equals the total.
  EXPECT_EQ(invoice["total"], "440.18");
  EXPECT_EQ(invoice["balance_due"], "440.18");
  EXPECT_EQ(invoice["location_id"], sample::kHarborMainStoreId);
  EXPECT_EQ(invoice["line_items"].size(), 2u);
  EXPECT_EQ(invoice["line_items"][1]["tenant_inventory_id"], nullptr);
}

TEST_F(InvoicesTest, RefusesWhatTheRulesDoNotAllow) {
  struct Case {
    const char* name;
    const char* user;
    std::string method;
    std::string path;
    nlohmann::json body;
    int status;
    std::string code;
  };
  // Each case breaks one rule, so status and code together point to that rule. Ids from another
  // workspace answer 422 inside a body or query but 404 as the invoice in the path. A payment of
  // 0.004 is above zero yet rounds to no cents, and 210.58 has to stay above what the pending
  // sample still owes: if the sample's amounts change, this number must follow.
  const Case cases[] = {
      {"read-only members only read", sample::kReadOnlyId, "POST", kInvoices, draft_body(1), 403, "forbidden"},
      {"staff does not delete", sample::kStaffId, "DELETE", kDraft, nullptr, 403, "forbidden"},
      {"a product of another workspace", sample::kStaffId, "POST", kInvoices,
       [] {
         auto body = draft_body(1);
         body["line_items"][0]["tenant_inventory_id"] = sample::kNorthwindFrameId;
         return body;
       }(),
       422, "validation_error"},
      {"a day that is not one", sample::kStaffId, "POST", kInvoices,
       [] {
         auto body = draft_body(1);
         // Has the right shape but names no real day, so a check of the pattern alone would let it
         // through.
         body["due_date"] = "2026-02-30";
         return body;
       }(),
       422, "validation_error"},
      {"a field the service does not know", sample::kStaffId, "PUT", kDraft, {{"discount", 5}}, 422, "validation_error"},
      {"a customer of another workspace", sample::kStaffId, "POST", kInvoices,
       [] {
         auto body = draft_body(1);
         body["customer_id"] = sample::kNorthwindCustomerId;
         return body;
       }(),
       422, "validation_error"},
      {"a representative of another workspace", sample::kStaffId, "POST", kInvoices,
       [] {
         auto body = draft_body(1);
         body["representative_id"] = sample::kNorthwindRepresentativeId;
         return body;
       }(),
       422, "validation_error"},
      {"a draft given a customer of another workspace", sample::kStaffId, "PUT", kDraft,
       {{"customer_id", sample::kNorthwindCustomerId}}, 422, "validation_error"},
      {"a draft given a representative of another workspace", sample::kStaffId, "PUT", kDraft,
       {{"representative_id", sample::kNorthwindRepresentativeId}}, 422, "validation_error"},
      {"a cancelled invoice is final", sample::kStaffId, "PUT", kCancelled, {{"notes", "again"}}, 409, "invalid_transition"},
      {"lines of an issued invoice", sample::kStaffId, "PUT", kPending, {{"line_items", nlohmann::json::array()}}, 409,
       "invalid_transition"},
      {"extra costs of an issued invoice", sample::kStaffId, "PUT", kPending, {{"delivery_fee", "9.00"}}, 409,
       "invalid_transition"},
      {"a stale row_version", sample::kStaffId, "PUT", kPending, {{"notes", "x"}, {"row_version", 7}}, 409,
       "concurrency_conflict"},
      {"marking paid by hand", sample::kStaffId, "POST", kPending + "/status", {{"status", "paid"}}, 409,
       "invalid_transition"},
      {"cancelling a paid invoice", sample::kStaffId, "POST", kPaid + "/status", {{"status", "cancelled"}}, 409,
       "invalid_transition"},
      {"an unknown status", sample::kStaffId, "POST", kPending + "/status", {{"status", "archived"}}, 422,
       "validation_error"},
      {"a payment on a draft", sample::kStaffId, "POST", kDraft + "/payments", payment(1), 409, "invalid_transition"},
      {"a payment of nothing", sample::kStaffId, "POST", kPending + "/payments", payment(0.004), 422, "validation_error"},
      {"a payment above the balance", sample::kStaffId, "POST", kPending + "/payments", payment(210.58), 422,
       "validation_error"},
      {"e-mailing a draft", sample::kStaffId, "POST", kDraft + "/email", nlohmann::json::object(), 409,
       "invalid_transition"},
      {"e-mailing without a customer e-mail", sample::kStaffId, "POST", kPaid + "/email", nlohmann::json::object(),
       422, "validation_error"},
      {"an attachment that is no PDF", sample::kStaffId, "POST", kPending + "/email",
       {{"pdf_base64", "aGVsbG8gd29ybGQ="}}, 422, "validation_error"},
      {"deleting an issued invoice", sample::kAdminId, "DELETE", kPending, nullptr, 409, "invalid_transition"},
      {"another workspace's invoice", sample::kStaffId, "GET", kNorthwindInvoice, nullptr, 404, "not_found"},
      {"another workspace's invoice, issued", sample::kStaffId, "POST", kNorthwindInvoice + "/status",
       {{"status", "cancelled"}}, 404, "not_found"},
      {"another workspace's invoice, paid", sample::kStaffId, "POST", kNorthwindInvoice + "/payments", payment(1), 404,
       "not_found"},
      {"another workspace's store", sample::kStaffId, "GET",
       kInvoices + "?location_id=" + std::string(sample::kNorthwindShopId), nullptr, 422, "validation_error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken afresh for every case, so a change is blamed on the request that made it and not on a
    // later one.
    Reply before = api().get(kInvoices, sample::kOwnerId);
    // A null body in the table means that the request is sent without one, as for GET and DELETE.
    // The e-mail cases use an empty object instead, which is sent as a body.
    Reply reply = api().send(c.method, c.path, c.user, c.body.is_null() ? std::nullopt : std::optional(c.body));
    EXPECT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json()["error"], c.code) << reply.body;
    // The raw text is compared, so any difference in the listed invoices counts. EXPECT_TRUE keeps
    // two whole lists out of the failure message.
    EXPECT_TRUE(api().get(kInvoices, sample::kOwnerId).body == before.body) << "a refused request changed something";
  }
}

TEST_F(InvoicesTest, ARepeatedPaymentKeyRecordsOnceAlsoWhenTheAnswerWasLost) {
  httplib::Headers key{{"Idempotency-Key", "payment-1"}};
  // Has to be set before the payment is sent. The service then handles the next request to this
  // path but drops its answer, and with times at 1 the repeat gets through normally.
  ASSERT_EQ(api().control("POST", "faults", nlohmann::json{{"path", kPending + "/payments"}, {"drop_after_handling", true}, {"times", 1}}).status, 201);
  // Status 0 means that no answer arrived. The client cannot tell whether the payment was
  // recorded, which is the situation the key exists for.
  EXPECT_EQ(api().send("POST", kPending + "/payments", sample::kStaffId, payment(25), key).status, 0);
  Reply repeated = api().send("POST", kPending + "/payments", sample::kStaffId, payment(25), key);
  ASSERT_EQ(repeated.status, 201) << repeated.body;
  EXPECT_EQ(repeated.json()["payments"].size(), 1u);
  // A second recording would show 50.00 here.
  EXPECT_EQ(api().get(kPending, sample::kStaffId).json()["amount_paid"], "25.00");
  // The key is bound to its first body: the same key with 30 instead of 25 is an error, neither a
  // new payment nor a replay of the old answer.
  EXPECT_EQ(api().send("POST", kPending + "/payments", sample::kStaffId, payment(30), key).json()["error"],
            "idempotency_key_reused");
}

TEST_F(InvoicesTest, AQueuedEmailFailureShowsOnTheInvoice) {
  // Queued before the send, and used up by it: the second send below succeeds without anything
  // being reset.
  ASSERT_EQ(api().control("POST", "invoice-email-failures", nlohmann::json{{"reason", "pdf_failed"}}).status, 201);
  Reply failed = api().send("POST", kPending + "/email", sample::kStaffId, nlohmann::json::object());
  EXPECT_EQ(failed.json()["error"], "email_delivery_failed");
  EXPECT_EQ(failed.json()["details"]["reason"], "pdf_failed");
  auto invoice = api().get(kPending, sample::kStaffId).json();
  EXPECT_EQ(invoice["email_status"], "failed");
  EXPECT_EQ(invoice["email_error"], "pdf_failed");
  // A failed send leaves its mark on the invoice but nothing in the outbox.
  EXPECT_EQ(api().control("GET", "invoice-outbox").json().size(), 0u);
  ASSERT_EQ(api().send("POST", kPending + "/email", sample::kStaffId, nlohmann::json::object()).status, 200);
  // Success clears the earlier error, so an old reason does not linger beside a sent e-mail.
  EXPECT_EQ(api().get(kPending, sample::kStaffId).json()["email_error"], nullptr);
  EXPECT_EQ(api().control("GET", "invoice-outbox").json().size(), 1u);
}

TEST_F(InvoicesTest, ServesThePdfAtItsAddressWithoutAToken) {
  // Asking for the link is open to a read-only member although it is a POST.
  Reply link = api().send("POST", kPending + "/pdf", sample::kReadOnlyId);
  ASSERT_EQ(link.status, 200) << link.body;
  std::string url = link.json()["url"];
  // The answer holds a longer address, of which the test client needs only the path. If the marker
  // were absent, find would give npos and substr would throw, failing the test here.
  std::string path = url.substr(url.find("/invoice-pdfs/"));
  Reply pdf = api().get(path, std::nullopt);
  EXPECT_EQ(pdf.status, 200);
  // rfind with position 0 looks only at the start of the text, so this checks that the body begins
  // with the PDF signature.
  EXPECT_EQ(pdf.body.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(api().get("/invoice-pdfs/not-a-token.pdf", std::nullopt).status, 404);
}

TEST_F(InvoicesTest, AStartDateKeepsInvoicesDatedOnOrAfterIt) {
  auto all = api().get(kInvoices, sample::kStaffId).json();
  // Keeps "YYYY-MM-" and adds 01, the first day of the current month: 2026-03-17 gives 2026-03-01.
  const std::string start = today().substr(0, 8) + "01";
  Reply from = api().get(kInvoices + "?start_date=" + start, sample::kStaffId);
  ASSERT_EQ(from.status, 200) << from.body;
  std::size_t expected = 0;
  // The comparison adds 1 or 0, so this counts by hand what the filter should return. An invoice
  // dated on the start day itself counts.
  for (const auto& invoice : all) expected += invoice["invoice_date"].get<std::string>() >= start;
  EXPECT_EQ(from.json().size(), expected);
  // The sample must hold at least one older invoice; otherwise a service that ignored start_date
  // would pass.
  EXPECT_LT(expected, all.size());
  for (const auto& invoice : from.json()) EXPECT_GE(invoice["invoice_date"].get<std::string>(), start);
  for (const char* bad : {"2026-02-30", "March", "2026-3-01", "' OR 1=1 --"}) {
    SCOPED_TRACE(bad);
    // Encoding carries the quote, the blanks and the equals sign through as one value, so the date
    // check itself has to refuse them.
    EXPECT_EQ(api().get(kInvoices + "?start_date=" + httplib::detail::encode_query_param(bad), sample::kStaffId).status, 422);
  }
}

TEST_F(InvoicesTest, AStoresListIsPagedWhenAskedAndWholeOtherwise) {
  // Already contains the question mark, which is why every query added below starts with an
  // ampersand.
  const std::string store = kInvoices + "?location_id=" + sample::kHarborMainStoreId;
  auto whole = api().get(store, sample::kStaffId).json();
  ASSERT_TRUE(whole.is_array());
  // With fewer than three invoices the page at offset 2 would be empty and prove nothing.
  ASSERT_GE(whole.size(), 3u);
  // Cuts the expected page out of the whole list and stops at its end: with three invoices,
  // slice(2, 2) holds just one.
  auto slice = [&](std::size_t from, std::size_t count) {
    nlohmann::json part = nlohmann::json::array();
    for (std::size_t i = from; i < std::min(whole.size(), from + count); ++i) part.push_back(whole[i]);
    return part;
  };
  struct Case {
    const char* name;
    std::string query;
    nlohmann::json expected;
  };
  // An offset without a limit is expected to give at most 50 invoices. An offset equal to the size
  // is a valid request with an empty answer, not an error.
  const Case cases[] = {
      {"the first two", "&limit=2&offset=0", slice(0, 2)},
      {"the next two, lines and payments with them", "&limit=2&offset=2", slice(2, 2)},
      {"from an offset alone, a default page", "&offset=1", slice(1, 50)},
      {"past the end", "&limit=2&offset=" + std::to_string(whole.size()), nlohmann::json::array()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().get(store + c.query, sample::kStaffId);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json(), c.expected);
  }
  for (const char* bad : {"&limit=0", "&limit=two", "&offset=-1"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(api().get(store + bad, sample::kStaffId).status, 422);
  }
}

TEST_F(InvoicesTest, TheActivityViewKeepsEachInvoicesActivityInTheListsOrder) {
  // The exact set of members, not a minimum: the size check below fails on an extra one, and at()
  // throws on a missing one.
  const std::vector<std::string> members = {"id", "invoice_number", "status", "invoice_date", "customer_id",
                                            "snapshot_customer_name", "representative_id", "subtotal", "total",
                                            "discount_amount", "amount_paid", "balance_due", "payments"};
  // Written to follow "?view=...", hence the leading ampersand. For the full list, substr(1) drops
  // it and a question mark takes its place.
  for (const std::string& query : {std::string(), std::string("&location_id=") + sample::kHarborMainStoreId, std::string("&limit=2&offset=1")}) {
    SCOPED_TRACE(query);
    EXPECT_EQ(api().get(kInvoices + "?view=details" + query, sample::kStaffId).status, 422);
    auto full = api().get(kInvoices + (query.empty() ? "" : "?" + query.substr(1)), sample::kStaffId).json();
    auto activity = api().get(kInvoices + "?view=activity" + query, sample::kStaffId).json();
    // Must stop the test on a mismatch, because the loop reads both lists with the same index.
    ASSERT_EQ(activity.size(), full.size());
    ASSERT_FALSE(activity.empty());
    bool paid = false;
    for (std::size_t i = 0; i < full.size(); ++i) {
      ASSERT_EQ(activity[i].size(), members.size()) << activity[i].dump();
      for (const auto& member : members) {
        // Payments are shortened in this view, so they cannot equal the full ones and are compared
        // separately below.
        if (member == "payments") continue;
        EXPECT_EQ(activity[i].at(member), full[i].at(member)) << member;
      }
      ASSERT_EQ(activity[i]["payments"].size(), full[i]["payments"].size());
      for (std::size_t p = 0; p < full[i]["payments"].size(); ++p) {
        paid = true;
        const auto& payment = full[i]["payments"][p];
        // Compares whole objects, so a payment that also carried its method or note would fail.
        EXPECT_EQ(activity[i]["payments"][p],
                  (nlohmann::json{{"amount", payment["amount"]}, {"paid_at", payment["paid_at"]}, {"created_at", payment["created_at"]}}));
      }
    }
    // Only the unfiltered list has to contain a payment; a single store or a short page may have
    // none. Without this check the payment loop could pass without comparing anything.
    if (query.empty()) {
      EXPECT_TRUE(paid) << "the sample has paid invoices";
    }
  }
}

}  // namespace
}  // namespace qmh::service::testing
