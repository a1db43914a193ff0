// Every body reader, fed a value of every wrong JSON type in every field:
// a refusal (422 naming a field, or 400/404/409), never a failure of the service.
#include "clock.h"
#include "rest/commerce/sample_commerce.h"
#include "rest/customers/sample_customers.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/representatives/sample_representatives.h"
#include "support/classic_shape.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using BodyTypesTest = StandInTest;

// Two sample invoices with separate uses: the draft is edited and then sent, the other takes the
// payment and the email.
const std::string kDraft = "/api/v1/invoices/5eed0000-0000-4000-8000-0000000f0001";
const std::string kPending = "/api/v1/invoices/5eed0000-0000-4000-8000-0000000f0002";
const std::string kLiveSite = std::string("/api/v1/sites/") + sample::kLiveSiteId;
const httplib::Headers kInHarbor = {{"X-Tenant-ID", sample::kHarborWorkspaceId}};

// The first ten characters of the ISO time, YYYY-MM-DD, in UTC and not in local time.
std::string today() { return iso_utc(std::time(nullptr)).substr(0, 10); }

// One request that the service accepts as it stands. The body doubles as the pattern for the
// variants, so a field left out of it is not tested.
struct Reader {
  const char* method;
  std::string path;
  nlohmann::json body;
  httplib::Headers headers = {};
};

// Amounts are given partly as text and partly as numbers on purpose of coverage: a value of the
// sample's own type is not tried, so "5.00" is replaced by numbers among others, while the plain 1
// is replaced by a text.
nlohmann::json suite_invoice() {
  return {{"invoice_date", today()},
          {"due_date", today()},
          {"delivery_fee", "5.00"},
          {"installation_fee", 1},
          {"discount_amount", "0"},
          {"fallback_tax_rate", "0.07"},
          {"print_delivery_packet", true},
          {"show_msrp", false},
          {"location_id", sample::kHarborMainStoreId},
          {"customer_id", sample::kDanaWhitfieldId},
          {"representative_id", sample::kGraceHolmId},
          {"snapshot_customer_name", "Ozama Facilities"},
          {"payment_terms", "Net 30"},
          {"notes", "n"},
          {"line_items",
           {{{"tenant_inventory_id", sample::kImpactDriverId},
             {"snapshot_product_name", "Cordless Impact Driver"},
             {"unit_price", 189.99},
             {"quantity", 1},
             {"line_tax", 15.2}}}}};
}

// The older shape nests the customer, discount, payment plan and sales representative as objects.
// The walk goes into them, so /customer/name is tried as well as /customer itself.
nlohmann::json classic_invoice() {
  return {{"customer", {{"name", "Ruth"}, {"email", "r@example.com"}, {"phone", "1"}, {"address", "a"}}},
          {"invoice_date", today()},
          {"due_date", today()},
          {"line_items",
           {{{"product_id", sample::kImpactDriverId},
             {"product_name", "Driver"},
             {"quantity", 1},
             {"unit_price", 10},
             {"msrp", 12},
             {"serial_numbers", {"SN-1"}}}}},
          {"tax_rate", 0.07},
          {"delivery_fee", 5},
          {"installation_fee", "1.00"},
          {"discount", {{"type", "fixed"}, {"amount", 1}}},
          {"payment_plan", {{"term_months", 3}, {"down_payment", 1}}},
          {"print_delivery_packet", true},
          {"show_msrp", true},
          {"extended_warranty_years", 1},
          {"notes", "n"},
          {"sales_rep", {{"name", "Grace"}, {"username", "grace"}, {"email", "g@example.com"}}}};
}

// The SKU is a parameter so that the readers do not clash over one product. The null category is
// itself a type, so the values tried in its place are the ones that are not null.
nlohmann::json product(const char* sku) {
  return {{"sku", sku},      {"condition", "NEW"},       {"price", "12.50"},       {"cost", 3},
          {"taxable", true},      {"quantity", 4},            {"reorder_point", 1},     {"category_id", nullptr},
          {"brand", "Acme"},      {"supplier", "s"},          {"color", "red"},         {"sales_description", "Gauge"},
          {"vendor_serial_number", "v"}, {"model_number", "m"}, {"upc", "u"},           {"bin_location", "Z-1"},
          {"location_id", sample::kHarborMainStoreId}};
}

// Built once, at the first call, so the dates in it are fixed from then on. The order counts when
// the samples are sent in turn: the draft is edited under row version 1 before it is set to sent.
const std::vector<Reader>& suite_readers() {
  static const std::vector<Reader> readers = {
      {"POST", "/api/v1/categories", {{"name", "Gauges"}}},
      {"PUT", std::string("/api/v1/categories/") + sample::kPowerToolsCategoryId, {{"name", "Tools"}, {"row_version", 1}}},
      {"POST", "/api/v1/products", product("TYPE-1")},
      {"PUT", std::string("/api/v1/products/") + sample::kImpactDriverId,
       [] {
         // A lambda called in place, because changing one field of the shared body takes
         // statements and an initializer allows only an expression.
         auto body = product("TYPE-2");
         body["quantity"] = 40;
         return body;
       }()},
      {"POST", std::string("/api/v1/products/") + sample::kImpactDriverId + "/receive",
       {{"quantity", 2}, {"location_id", sample::kHarborMainStoreId}}},
      {"POST", std::string("/api/v1/products/") + sample::kImpactDriverId + "/serials/generate", {{"count", 1}}},
      {"POST", "/api/v1/inventory/intake",
       {{"upc", "012345678905"}, {"sku", "QMH-1042"}, {"condition", "NEW"}, {"price", 10}, {"quantity", 1},
        {"location_id", sample::kHarborMainStoreId}, {"condition_notes", "c"}}},
      {"POST", "/api/v1/customers", {{"name", "Type Probe"}, {"email", "t@example.com"}, {"phone", "1"}}},
      {"PUT", std::string("/api/v1/customers/") + sample::kDanaWhitfieldId, {{"name", "Dana"}, {"row_version", 1}}},
      {"POST", "/api/v1/representatives",
       {{"name", "Rep"}, {"email", "rep@example.com"}, {"commission_rate", 1}, {"monthly_target", "10.00"},
        {"terms_effective_month", today().substr(0, 8) + "01"}}},
      {"PUT", std::string("/api/v1/representatives/") + sample::kGraceHolmId, {{"name", "Grace"}, {"commission_rate", 2}}},
      {"POST", "/api/v1/invoices", suite_invoice()},
      {"PUT", kDraft,
       {{"invoice_date", today()}, {"due_date", today()}, {"delivery_fee", 2}, {"fallback_tax_rate", 0.05},
        {"customer_id", sample::kDanaWhitfieldId}, {"representative_id", sample::kGraceHolmId},
        {"snapshot_customer_email", "d@example.com"}, {"notes", "n"}, {"line_items", suite_invoice()["line_items"]},
        {"row_version", 1}}},
      {"POST", kPending + "/payments", {{"amount", 1}, {"paid_at", today()}, {"method", "Card"}, {"note", "n"}}},
      {"POST", kPending + "/email", {{"pdf_base64", "JVBERi0xLjQK"}}},
      {"POST", kDraft + "/status", {{"status", "sent"}}},
      {"POST", "/api/v1/waivers",
       {{"template_id", "as-is-sale"}, {"language", "en"}, {"snapshot_customer_name", "Ruth"},
        {"details", {{"item", "x"}}}, {"invoice_id", nullptr}}},
      {"POST", "/api/v1/transit/locations", {{"name", "Van 9"}}},
      {"POST", "/api/v1/audits",
       {{"scope", "all"}, {"category", nullptr}, {"location_id", sample::kHarborMainStoreId}, {"seed_from_inventory", true}}},
      {"PATCH", "/api/v1/users/me", {{"display_name", "Sam"}}},
      {"PATCH", std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId, {{"name", "Harbor"}, {"city", "c"}}},
      {"POST", "/api/v1/workspaces", {{"name", "Probe"}, {"slug", "probe-shop"}}},
      {"POST", "/api/v1/accounts",
       {{"account_code", "6990"}, {"name", "Type Probe"}, {"account_type", "expense"},
        {"account_subtype", "operating_expense"}, {"is_default", false}, {"is_active", true}},
       kInHarbor},
      {"POST", "/api/ai/chat", {{"prompt", "hi"}, {"stream", false}}, {{"X-Workspace-Id", sample::kHarborWorkspaceId}}},
      {"POST", kLiveSite + "/products/bulk",
       {{"product_ids", {sample::kImpactDriverId}}, {"published", true}, {"clear_override", false}}, kInHarbor},
      {"POST", kLiveSite + "/collections/preview", {{"rules", nlohmann::json::object()}, {"sort", "featured"}, {"sample_size", 3}},
       kInHarbor},
  };
  return readers;
}

// Same paths as in the suite's list, but bodies in the older shape, so these are to be sent only
// after ask_classic(true).
const std::vector<Reader>& classic_readers() {
  static const std::vector<Reader> readers = {
      {"POST", "/api/v1/invoices", classic_invoice()},
      {"PUT", kDraft, classic_invoice()},
      {"POST", "/api/v1/products", product("TYPE-3")},
      {"POST", "/api/v1/customers", {{"name", "Type Probe"}, {"email", "t@example.com"}}},
  };
  return readers;
}

// Nine values covering null, boolean, integer, fraction, text, array and object. Arrays and
// objects come both empty and filled, since a reader may accept an empty one without looking at
// any element.
const std::vector<nlohmann::json>& wrong_values() {
  static const std::vector<nlohmann::json> values = {
      nullptr, true, 7, -2.5, "text", nlohmann::json::array(), nlohmann::json::object(), {{"x", 1}}, {1, "a"}};
  return values;
}

// The body with the value at `where` replaced; `where` walks objects by key and arrays by index.
struct Variant {
  // The changed place as JSON pointer text, such as /line_items/0/unit_price. It is parsed again
  // later to print the value that was put there.
  std::string field;
  nlohmann::json body;
};

// Goes down to the children first and then replaces the value at hand, so an object is tried both
// field by field and as a whole. For {"name": "Gauges"} the root adds nothing and /name adds 8
// variants: the nine wrong values less the text. Of an array only the first element is entered.
void collect_variants(const nlohmann::json& body, const nlohmann::json::json_pointer& at, std::vector<Variant>& out,
                      const nlohmann::json& whole) {
  const auto& here = whole.at(at);
  if (here.is_object())
    for (const auto& [key, value] : here.items()) collect_variants(body, at / key, out, whole);
  else if (here.is_array() && !here.empty())
    collect_variants(body, at / 0, out, whole);
  // The root is not replaced, so what is sent remains a JSON object. This return must stay below
  // the descent, or no field would be reached.
  if (at.empty()) return;
  for (const auto& wrong : wrong_values()) {
    // The library keeps integers and fractions as separate types, so a field holding 1 is still
    // tried with -2.5. Some variants are therefore values a reader may well accept.
    if (wrong.type() == here.type()) continue;
    // Each variant starts from a fresh copy of the whole body, so exactly one place differs from
    // the sample.
    Variant variant{at.to_string(), whole};
    variant.body[at] = wrong;
    out.push_back(std::move(variant));
  }
}

// Sends the variants of one reader after another to the same service. An accepted variant may
// change the data for those after it, which is why the check sets a bound on the status and does
// not ask for one fixed refusal.
void expect_refusals_only(const std::vector<Reader>& readers, const std::string& user) {
  for (const auto& reader : readers) {
    std::vector<Variant> variants;
    collect_variants(reader.body, nlohmann::json::json_pointer(), variants, reader.body);
    for (const auto& variant : variants) {
      // Names the request and the change, for example "POST /api/v1/categories /name = 7", since
      // hundreds of variants pass through the same lines.
      SCOPED_TRACE(std::string(reader.method) + " " + reader.path + " " + variant.field + " = " +
                   variant.body.at(nlohmann::json::json_pointer(variant.field)).dump());
      Reply reply = StandInTest::api().send(reader.method, reader.path, user, variant.body, reader.headers);
      // Zero is not an HTTP status and would pass the bound below, so it is ruled out first.
      // ASSERT leaves this helper, which ends the remaining variants too.
      ASSERT_NE(reply.status, 0);
      EXPECT_LT(reply.status, 500) << reply.body;
      // A 422 has to say which field it is about; the other refusals are not held to that.
      if (reply.status == 422) EXPECT_TRUE(reply.json()["details"]["field"].is_string()) << reply.body;
    }
  }
}

TEST_F(BodyTypesTest, EveryWrongTypeInEveryFieldIsRefusedInTheSuitesShape) {
  expect_refusals_only(suite_readers(), sample::kOwnerId);
}

TEST_F(BodyTypesTest, EveryWrongTypeInEveryFieldIsRefusedInTheOlderShape) {
  // Must come before the requests, because the bodies that follow are in the older shape.
  ask_classic(true);
  expect_refusals_only(classic_readers(), sample::kOwnerId);
}

// Sends the samples in list order against one set of data, so they have to be acceptable one after
// another and not just each alone. A new reader must fit in after the changes made by those before
// it.
TEST_F(BodyTypesTest, TheReadersTakeTheirSampleBodies) {
  // Otherwise the variants would test a refusal of something else.
  for (const auto& reader : suite_readers()) {
    SCOPED_TRACE(std::string(reader.method) + " " + reader.path);
    Reply reply = api().send(reader.method, reader.path, sample::kOwnerId, reader.body, reader.headers);
    EXPECT_LT(reply.status, 300) << reply.body;
  }
}

}  // namespace
}  // namespace qmh::service::testing
