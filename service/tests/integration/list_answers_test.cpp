// List answers and their validators: an unchanged list is answered 304
// without a body when asked with its ETag, any write to what the list is
// made of gives a fresh answer, a write elsewhere does not, and a tag never
// matches for another workspace, role or answer shape.
#include <functional>
#include <map>
#include <set>

#include "rest/inventory/sample_inventory.h"
#include "support/classic_shape.h"
#include "support/decompressed.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using ListAnswersTest = StandInTest;

// The draft invoice is written to this store and the invoice list is filtered by it. If the two
// differed, the new draft would fall outside the list and the case expecting a change would fail.
const std::string kMainStore = sample::kHarborMainStoreId;
const std::string kInvoices = "/api/v1/invoices?location_id=" + kMainStore;
// The payment case posts below this path and expects the main store's invoice list to change, so
// the invoice has to belong to that list.
const std::string kPendingInvoice = "/api/v1/invoices/5eed0000-0000-4000-8000-0000000f0002";

// A change to send later. The user comes last and defaults to the admin, so an entry names one
// only when the admin is not the caller, as the journal entry does with the accountant.
struct Write {
  std::string method;
  std::string path;
  nlohmann::json body;
  std::string user = sample::kAdminId;
};

// The day is asked of the server rather than taken from this process's clock, so the dates in
// invoices, payments and journal entries agree with the server's own day, even around midnight.
std::string today() { return StandInTest::api().control("POST", "ledger-today", nlohmann::json::object()).json()["today"]; }

// The SKU is the one field that varies. Fields without a value are sent as explicit nulls, and the
// price is text while the quantities are numbers.
nlohmann::json new_product(const std::string& sku) {
  return {{"sku", sku},      {"condition", "NEW"}, {"price", "12.50"}, {"cost", nullptr},  {"taxable", true},
          {"quantity", 4},   {"reorder_point", 1}, {"category_id", nullptr}, {"brand", "Acme"}, {"supplier", nullptr},
          {"color", nullptr}, {"sales_description", "Brass Gizmo"}, {"vendor_serial_number", nullptr},
          {"model_number", nullptr}, {"upc", nullptr}, {"bin_location", nullptr}};
}

nlohmann::json new_customer() {
  return {{"name", "Pier Nine Cafe"}, {"company", "Pier Nine"}, {"status", "ACTIVE"}, {"email", "hello@pier9.example"},
          {"phone", nullptr},         {"city", "Bath"},         {"state", "ME"},       {"address", nullptr}};
}

// The line adds up: 1 at 189.99 gives the subtotal 189.99.
nlohmann::json new_draft_invoice() {
  return {{"invoice_date", today()},
          {"due_date", today()},
          {"location_id", kMainStore},
          {"snapshot_customer_name", "Ozama Facilities"},
          {"line_items",
           {{{"tenant_inventory_id", sample::kImpactDriverId}, {"snapshot_product_name", "Cordless Impact Driver"},
             {"unit_price", 189.99}, {"quantity", 1}, {"subtotal", 189.99}}}}};
}

nlohmann::json new_waiver() {
  return {{"template_id", "declined-service"}, {"language", "en"}, {"invoice_id", nullptr},
          {"snapshot_invoice_number", nullptr}, {"snapshot_customer_name", "Ana Ruiz"},
          {"snapshot_customer_email", nullptr}, {"snapshot_customer_phone", nullptr}, {"snapshot_address", nullptr},
          {"details", {{"recommendation", "Rotate tyres"}, {"reason", "Uneven wear"}}}};
}

nlohmann::json new_journal_entry() {
  std::map<std::string, std::string> ids;
  for (const auto& account : StandInTest::api().get("/api/v1/accounts", sample::kAccountantId).json())
    ids[account["account_code"]] = account["id"];
  return {{"entry_date", today()},
          {"description", "Paid Rent"},
          {"post", true},
          {"lines", {{{"account_id", ids["6000"]}, {"debit", "25.00"}, {"credit", "0.00"}, {"memo", nullptr}},
                     {{"account_id", ids["1010"]}, {"debit", "0.00"}, {"credit", "25.00"}, {"memo", nullptr}}}}};
}

// An empty tag means an unconditional read: no If-None-Match is sent at all. The headers are taken
// by value so that the tag can be added to the caller's own.
Reply read(const std::string& path, const std::string& user, const std::string& tag = "",
           httplib::Headers headers = {}) {
  if (!tag.empty()) headers.emplace("If-None-Match", tag);
  return StandInTest::api().get(path, user, headers);
}

Reply write(const Write& change) { return StandInTest::api().send(change.method, change.path, change.user, change.body); }

// Each case runs the same round: read for a tag, ask again with it, write, then ask once more with
// the old tag. Staff reads while another member writes, so the new version has to reach readers
// other than the writer.
TEST_F(ListAnswersTest, AnUnchangedListIsNotSentAgainAndAnyWriteToItIs) {
  struct Case {
    const char* name;
    std::string list;
    // A function rather than a ready Write, because some bodies ask the server for today's date or
    // account ids. It is called after the reset, so those answers belong to the state the write
    // meets.
    std::function<Write()> change;
    // False marks a write elsewhere. There the old tag must still answer 304, which catches a
    // server that drops every list on any write.
    bool changes_list;
  };
  // The catalogue is tried with a write to the product itself, to its stock and to the category it
  // names, since its answer draws on all three. The activity log is tried with a customer write,
  // which reaches it indirectly.
  const Case cases[] = {
      {"a new product in the catalogue", "/api/v1/products?limit=50&offset=0",
       [] { return Write{"POST", "/api/v1/products", new_product("QMH-9001")}; }, true},
      {"units received: a store's stock row", "/api/v1/products?limit=50&offset=0",
       [] { return Write{"POST", std::string("/api/v1/products/") + sample::kImpactDriverId + "/receive", {{"quantity", 3}}}; },
       true},
      {"a category renamed, which products name", "/api/v1/products?limit=50&offset=0",
       [] { return Write{"PUT", std::string("/api/v1/categories/") + sample::kPowerToolsCategoryId, {{"name", "Cordless tools"}}}; },
       true},
      {"the whole catalogue", "/api/v1/products", [] { return Write{"POST", "/api/v1/products", new_product("QMH-9002")}; }, true},
      {"a new customer", "/api/v1/customers", [] { return Write{"POST", "/api/v1/customers", new_customer()}; }, true},
      {"a draft invoice at the store", kInvoices, [] { return Write{"POST", "/api/v1/invoices", new_draft_invoice()}; }, true},
      {"a payment on an invoice", kInvoices,
       [] { return Write{"POST", kPendingInvoice + "/payments", {{"amount", 1}, {"paid_at", today()}, {"method", "Card"}, {"note", nullptr}}}; },
       true},
      {"a waiver", "/api/v1/waivers", [] { return Write{"POST", "/api/v1/waivers", new_waiver()}; }, true},
      {"a posted journal entry", "/api/v1/journal-entries",
       [] { return Write{"POST", "/api/v1/journal-entries", new_journal_entry(), sample::kAccountantId}; }, true},
      {"a store", "/api/v1/locations", [] { return Write{"POST", "/api/v1/locations", {{"name", "Pier Kiosk"}}}; }, true},
      {"the activity a write logs", "/api/v1/activity-log",
       [] { return Write{"POST", "/api/v1/customers", new_customer()}; }, true},
      {"a customer leaves the catalogue as it was", "/api/v1/products?limit=50&offset=0",
       [] { return Write{"POST", "/api/v1/customers", new_customer()}; }, false},
      {"a store leaves the customers as they were", "/api/v1/customers",
       [] { return Write{"POST", "/api/v1/locations", {{"name", "Pier Kiosk"}}}; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the sample data. Without the reset, the customers and stores added by
    // earlier cases would still be there when later ones add the same again.
    ASSERT_EQ(api().control("POST", "reset").status, 200);
    Reply first = read(c.list, sample::kStaffId);
    ASSERT_EQ(first.status, 200) << first.body;
    std::string tag = first.header("ETag");
    // This has to stop the test: read() sends no condition for an empty tag, so the requests below
    // would no longer ask what they are meant to.
    ASSERT_FALSE(tag.empty());
    // In HTTP, no-cache lets a client keep the answer but makes it ask the server before using it
    // again, which is what brings the tag back.
    EXPECT_EQ(first.header("Cache-Control"), "no-cache");

    Reply unchanged = read(c.list, sample::kStaffId, tag);
    EXPECT_EQ(unchanged.status, 304);
    EXPECT_TRUE(unchanged.body.empty());
    EXPECT_EQ(unchanged.header("ETag"), tag);

    // The write must succeed before the list is judged. A refused one would leave the list as it
    // was, and the cases expecting 304 would pass without having tested anything.
    Reply written = write(c.change());
    ASSERT_GE(written.status, 200) << written.body;
    ASSERT_LT(written.status, 300) << written.body;

    Reply after = read(c.list, sample::kStaffId, tag);
    // A 304 has no body to compare with the first, so these cases end here.
    if (!c.changes_list) {
      EXPECT_EQ(after.status, 304);
      continue;
    }
    ASSERT_EQ(after.status, 200);
    // Tag and body are both compared: a new tag over the old content would leave clients with a
    // stale list they believe is current.
    EXPECT_NE(after.header("ETag"), tag);
    EXPECT_NE(after.body, first.body);
    // What was built for the new version is what a fresh read answers.
    Reply again = read(c.list, sample::kStaffId);
    EXPECT_EQ(again.body, after.body);
    EXPECT_EQ(again.header("ETag"), after.header("ETag"));
  }
}

// One request condition is varied at a time, starting from the tag a member of two workspaces got
// as an admin at Harbor.
TEST_F(ListAnswersTest, ATagNeverMatchesForAnotherWorkspaceRoleOrShape) {
  const std::string list = "/api/v1/customers";
  Reply harbor = read(list, sample::kTwoWorkspacesId, "", {{"X-Tenant-ID", sample::kHarborWorkspaceId}});
  ASSERT_EQ(harbor.status, 200);
  std::string tag = harbor.header("ETag");

  // Same user, same path and Harbor's tag; the tenant header alone differs, so a 304 here would
  // leave the client showing Harbor's customers under Northwind.
  Reply northwind = read(list, sample::kTwoWorkspacesId, tag, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}});
  EXPECT_EQ(northwind.status, 200);
  EXPECT_NE(northwind.header("ETag"), tag);
  EXPECT_NE(northwind.body, harbor.body);

  // max.multi is an admin at Harbor Goods: a staff member's tag is another's.
  Reply staff = read(list, sample::kStaffId);
  EXPECT_NE(staff.header("ETag"), tag);
  // The staff tag is sent by an admin of the same workspace. The full answer shows that the role
  // counts in the match, not just in the tag's text.
  EXPECT_EQ(read(list, sample::kTwoWorkspacesId, staff.header("ETag"), {{"X-Tenant-ID", sample::kHarborWorkspaceId}}).status, 200);
  // Members of one role share the tag, and what was built for it: Adam is an admin there too.
  EXPECT_EQ(read(list, sample::kAdminId, tag).status, 304);

  // The older screens' shape of the same list is another answer.
  ask_classic(true);
  // Same member, list and tag as the staff read above, so the shape is the one difference that can
  // turn the 304 into a 200.
  Reply classic = read(list, sample::kStaffId, staff.header("ETag"));
  // Switched off right after the one read that needs it, so that later requests get the present
  // shape again.
  ask_classic(false);
  EXPECT_EQ(classic.status, 200);
  EXPECT_NE(classic.header("ETag"), staff.header("ETag"));
}

// This test uses the HTTP client directly instead of read(), because it has to see the bytes as
// they were sent.
TEST_F(ListAnswersTest, WhatWasBuiltIsServedInEveryEncodingAndTheirTagsDiffer) {
  const std::string list = "/api/v1/products";
  auto client = server().client();
  // By default the client unpacks bodies itself. The length check and the unpacking below need the
  // packed bytes.
  client->set_decompress(false);
  // The plain client signs nobody in, so the token is made here.
  const httplib::Headers auth{{"Authorization", "Bearer " + minter().id_token(sample::kStaffId)}};
  auto plain = client->Get(list, auth);
  ASSERT_TRUE(plain);
  ASSERT_EQ(plain->status, 200);
  // A set keeps distinct values only, so its size at the end tells how many different tags were
  // seen.
  std::set<std::string> tags{plain->get_header_value("ETag")};
  for (const char* encoding : {"br", "gzip"}) {
    SCOPED_TRACE(encoding);
    httplib::Headers headers = auth;
    headers.emplace("Accept-Encoding", encoding);
    // The first read compresses what was built, the second serves that.
    for (int pass = 0; pass < 2; ++pass) {
      auto packed = client->Get(list, headers);
      ASSERT_TRUE(packed);
      ASSERT_EQ(packed->status, 200);
      EXPECT_EQ(packed->get_header_value("Content-Encoding"), encoding);
      // The length must be that of the packed bytes; the plain body's length would make a client
      // wait for bytes that never come.
      EXPECT_EQ(packed->get_header_value("Content-Length"), std::to_string(packed->body.size()));
      // Whichever way the body was packed, it must unpack to exactly the bytes of the plain
      // answer.
      EXPECT_EQ(std::string(encoding) == "br" ? unbrotlied(packed->body) : gunzipped(packed->body), plain->body);
      tags.insert(packed->get_header_value("ETag"));
      httplib::Headers revalidating = headers;
      // The tag is sent back with the same Accept-Encoding it was received under, as a browser
      // would do.
      revalidating.emplace("If-None-Match", packed->get_header_value("ETag"));
      auto unchanged = client->Get(list, revalidating);
      ASSERT_TRUE(unchanged);
      EXPECT_EQ(unchanged->status, 304);
      EXPECT_TRUE(unchanged->body.empty());
    }
  }
  // One tag each for plain, br and gzip. Fewer would mean that two encodings share a tag; more,
  // that the two passes of one encoding disagreed.
  EXPECT_EQ(tags.size(), 3u);
}

// The header may hold a list, a weak tag or a star. If-None-Match compares weakly, so a W/ prefix
// does not prevent a match.
TEST_F(ListAnswersTest, IfNoneMatchListsAndWildcardsAreRead) {
  const std::string list = "/api/v1/locations";
  std::string tag = read(list, sample::kStaffId).header("ETag");
  struct Case {
    const char* name;
    std::string if_none_match;
    int status;
  };
  // The list case puts a blank before a comma on purpose. The last case drops the first and last
  // character: a tag written as "abc" is sent as abc, which is not a valid tag and must not match.
  const Case cases[] = {
      {"the tag", tag, 304},
      {"among others", "\"0000\", " + tag + " ,\"ffff\"", 304},
      {"as a weak tag", "W/" + tag, 304},
      {"any", "*", 304},
      {"another tag", "\"0123456789abcdef0123456789abcdef\"", 200},
      {"the tag without its quotes", tag.substr(1, tag.size() - 2), 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // None of the values is empty, so read() sends the header in every case.
    EXPECT_EQ(read(list, sample::kStaffId, c.if_none_match).status, c.status);
  }
}

// An unknown sort is refused before there is a list to tag. With no-store the client does not keep
// the refusal either.
TEST_F(ListAnswersTest, RefusalsCarryNoTag) {
  Reply refused = read("/api/v1/products?limit=50&offset=0&sort=colour", sample::kStaffId);
  EXPECT_EQ(refused.status, 422);
  EXPECT_TRUE(refused.header("ETag").empty());
  EXPECT_EQ(refused.header("Cache-Control"), "no-store");
}

// If-None-Match is not among the headers a page may send to another origin unasked, so the browser
// first sends this OPTIONS request.
TEST_F(ListAnswersTest, BrowsersMaySendTheTagAndReadIt) {
  auto preflight = api().http().Options("/api/v1/customers", {{"Origin", "http://localhost:5173"},
                                                              {"Access-Control-Request-Method", "GET"},
                                                              {"Access-Control-Request-Headers", "if-none-match"}});
  ASSERT_TRUE(preflight);
  // The request names the header in lower case, but the answer is searched for this exact
  // spelling.
  EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Headers").find("If-None-Match"), std::string::npos);
  Reply list = read("/api/v1/customers", sample::kStaffId);
  // Scripts on another origin cannot read ETag unless the server exposes it by name.
  EXPECT_NE(list.header("Access-Control-Expose-Headers").find("ETag"), std::string::npos);
}

}  // namespace
}  // namespace qmh::service::testing
