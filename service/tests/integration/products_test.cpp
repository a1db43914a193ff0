// The suite's product endpoints: the list with paging and filters, create,
// update with row_version and per-location quantities, delete, the summary,
// received units, and the workspace boundary around all of them.
#include <ctime>
#include <functional>
#include <map>
#include <set>

#include "clock.h"
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using ProductsTest = StandInTest;

const std::string kProducts = "/api/v1/products";
// Must stay below kProducts: namespace constants in one file are initialised in the order they are
// defined, and this one reads the other.
const std::string kDriver = kProducts + "/" + sample::kImpactDriverId;
const std::string kMain = sample::kHarborMainStoreId;
const std::string kNorth = sample::kNorthBranchId;
const std::string kOutlet = sample::kHarborOutletId;

// Keeps the order of the page, so comparing the result checks sorting as well as filtering.
std::vector<std::string> skus_of(const nlohmann::json& page) {
  std::vector<std::string> skus;
  for (const auto& item : page["items"]) skus.push_back(item["sku"]);
  return skus;
}

// Keyed by location id, so the order of entries in the answer does not matter. A store without an
// entry is absent from the map, not zero.
std::map<std::string, std::int64_t> stock_of(const nlohmann::json& product) {
  std::map<std::string, std::int64_t> stock;
  for (const auto& entry : product["stock_by_location"]) stock[entry["location_id"]] = entry["quantity"];
  return stock;
}

// A body accepted for create and update alike. The name goes in as sales_description, whose first
// line the service returns as name. Location and row_version are left out, and tests that need
// them add them.
nlohmann::json write_body(const std::string& sku, const std::string& name) {
  return {{"sku", sku},         {"condition", "NEW"},     {"price", "12.50"},          {"cost", nullptr},
          {"taxable", true},    {"quantity", 4},          {"reorder_point", 1},        {"category_id", nullptr},
          {"brand", "Acme"},    {"supplier", nullptr},    {"color", nullptr},          {"sales_description", name},
          {"vendor_serial_number", nullptr}, {"model_number", nullptr}, {"upc", nullptr}, {"bin_location", "Z-1"}};
}

// Each case checks the page and the total separately: the total counts the matches before paging,
// so a page of 3 can come with a total of 9.
TEST_F(ProductsTest, ListPagesAndFilters) {
  struct Case {
    const char* name;
    std::string query;
    std::vector<std::string> skus;
    std::int64_t total;
  };
  // With a location, the stock filters judge that store's quantity, without one the sum over the
  // stores. QMH-2310 is out of stock at Main but merely low overall, and QMH-0884 is low at Main
  // but not overall. A location alone filters nothing: sorting by quantity at North still counts
  // 9. An offset past the end gives an empty page with the full total. Text and SKU filters apply
  // together, and repeated SKUs widen the match.
  const Case cases[] = {
      {"first page by name", "limit=3&offset=0", {"QMH-0884", "QMH-0417", "QMH-1042"}, 9},
      {"second page", "limit=3&offset=3&sort=name", {"QMH-2754", "QMH-3208", "QMH-1907"}, 9},
      {"past the end", "limit=3&offset=9", {}, 9},
      {"text in the name, any case", "limit=50&offset=0&q=MULTIMETER", {"QMH-2754"}, 1},
      {"text in the barcode", "limit=50&offset=0&q=012345678905", {"QMH-1042"}, 1},
      {"a store serial", "limit=50&offset=0&q=SN-QMH1042-0002", {"QMH-1042"}, 1},
      {"the category name", "limit=50&offset=0&q=automotive&sort=sku", {"QMH-0884", "QMH-1907"}, 2},
      {"a LIKE wildcard is literal", "limit=50&offset=0&q=%25", {}, 0},
      {"an underscore is literal", "limit=50&offset=0&q=QMH_1042", {}, 0},
      {"category", "limit=50&offset=0&sort=sku&category_id=" + std::string(sample::kPowerToolsCategoryId),
       {"QMH-1042"}, 1},
      {"out of stock at Main", "limit=50&offset=0&stock=out_of_stock&location_id=" + kMain, {"QMH-2310"}, 1},
      {"low at Main", "limit=50&offset=0&sort=sku&stock=low_stock&location_id=" + kMain, {"QMH-0884", "QMH-1541"}, 2},
      {"low over all stores", "limit=50&offset=0&sort=sku&stock=low_stock", {"QMH-2310"}, 1},
      {"in stock at the Outlet", "limit=50&offset=0&sort=sku&stock=in_stock&location_id=" + kOutlet,
       {"QMH-0417", "QMH-1042", "QMH-1541", "QMH-1907", "QMH-2754"}, 5},
      {"quantity at North, largest first", "limit=2&offset=0&sort=quantity_desc&location_id=" + kNorth,
       {"QMH-1541", "QMH-0417"}, 9},
      {"repeated SKUs", "limit=50&offset=0&sort=sku&sku=QMH-3208&sku=QMH-0884&sku=NOPE", {"QMH-0884", "QMH-3208"}, 2},
      {"an SKU only whole, in any letter case", "limit=50&offset=0&sku=QMH-104&sku=qmh-1042&sku=QMH-1042%25",
       {"QMH-1042"}, 1},
      {"an SKU beside a text that matches more", "limit=1&offset=0&q=QMH&sku=QMH-5020", {"QMH-5020"}, 1},
      {"cost, those without last", "limit=50&offset=0&sort=cost_desc",
       {"QMH-3208", "QMH-1907", "QMH-0884", "QMH-1042", "QMH-2754", "QMH-0417", "QMH-1541", "QMH-2310", "QMH-5020"}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().get(kProducts + "?" + c.query, sample::kStaffId);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(skus_of(reply.json()), c.skus);
    EXPECT_EQ(reply.json()["total"], c.total);
  }
}

// The four SKUs contain one another, so a match by prefix or substring would show up as a larger
// total.
TEST_F(ProductsTest, TheSkuFilterMatchesWholeSkusIgnoringCase) {
  for (const char* sku : {"ACC-1", "ACC-10", "ACC-1000", "XACC-1"})
    ASSERT_EQ(api().send("POST", kProducts, sample::kStaffId, write_body(sku, "Accessory")).status, 201);
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"sku=ACC-1", {"ACC-1"}},
      {"sku=acc-1", {"ACC-1"}},
      {"sku=ACC-", {}},
      {"sku=ACC-1&sku=ACC-1000", {"ACC-1", "ACC-1000"}},
      {"sku=ACC-%25", {}},
  };
  for (const auto& [query, skus] : cases) {
    SCOPED_TRACE(query);
    // The page is limited to one row while the total is not. For ACC-1 and ACC-1000 the total is 2
    // and the page holds just ACC-1.
    Reply reply = api().get(kProducts + "?limit=1&offset=0&sort=sku&" + query, sample::kStaffId);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.json()["total"], skus.size());
    // The expected page: the first SKU if there is one, otherwise empty. The min keeps the end
    // iterator inside an empty list.
    std::vector<std::string> first(skus.begin(), skus.begin() + std::min<std::size_t>(skus.size(), 1));
    EXPECT_EQ(skus_of(reply.json()), first);
  }
}

// The steps build on each other and must run in this order. After each change the same search
// endpoint is asked, so a search index that lags behind the name, serial or category would return
// the old matches.
TEST_F(ProductsTest, TheTextSearchFollowsEveryChangeOfWhatItReads) {
  Reply made = api().send("POST", kProducts, sample::kStaffId, write_body("IDX-1", "Brass Gizmo"));
  ASSERT_EQ(made.status, 201) << made.body;
  const std::string product = kProducts + "/" + made.json()["id"].get<std::string>();
  const std::string category = std::string("/api/v1/categories/") + sample::kPowerToolsCategoryId;
  struct Step {
    const char* name;
    std::function<int()> change;
    std::string query;
    std::vector<std::string> skus;
  };
  // Returns a function instead of sending at once, so each request goes out when its step runs and
  // not while the table is built. The inner lambda copies method, path and body, since these
  // parameters are gone by then.
  auto send = [](const char* method, const std::string& path, nlohmann::json body) {
    return [=] { return api().send(method, path, sample::kStaffId, body).status; };
  };
  // Steps that merely return 200 change nothing and search again after the step before. "r widg"
  // matches inside "Copper Widget" across the space, so the search is not bound to word starts.
  // Renaming the category must also move QMH-1042, a product no step has written to.
  const Step steps[] = {
      {"created", [] { return 200; }, "gizmo", {"IDX-1"}},
      {"renamed", send("PUT", product, {{"sales_description", "Copper Widget"}}), "gizmo", {}},
      {"found by its new name", [] { return 200; }, "r widg", {"IDX-1"}},
      {"a serial made", send("POST", product + "/serials/generate", {{"count", 1}}), "SN-IDX1-0001", {"IDX-1"}},
      {"put into a category", send("PUT", product, {{"category_id", sample::kPowerToolsCategoryId}}), "power tools",
       {"IDX-1", "QMH-1042"}},
      {"the category renamed", send("PUT", category, {{"name", "Drivers"}}), "drivers", {"IDX-1", "QMH-1042"}},
      {"deleted", send("DELETE", product, nullptr), "widget", {}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // The steps answer with different success codes, so anything below 300 counts.
    EXPECT_LT(step.change(), 300);
    Reply reply = api().get(kProducts + "?limit=50&offset=0&sort=sku&q=" + httplib::detail::encode_query_param(step.query),
                            sample::kStaffId);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(skus_of(reply.json()), step.skus);
  }
}

TEST_F(ProductsTest, UpdatedRangesCoverWholeSeconds) {
  // The sample products were updated 1, 2, 4, 6, 8, 11, 14, 20 and 30 days ago.
  auto day = [](int days_ago) { return iso_utc(std::time(nullptr) - days_ago * 86400LL); };
  // The range runs from five days ago to now. The products aged 1, 2 and 4 days fall inside, and
  // the next, aged 6 days, stays out.
  Reply reply = api().get(kProducts + "?limit=50&offset=0&sort=updated&updated_from=" +
                              httplib::detail::encode_query_param(day(5)) + "&updated_to=" +
                              httplib::detail::encode_query_param(day(0)),
                          sample::kStaffId);
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(skus_of(reply.json()), (std::vector<std::string>{"QMH-1042", "QMH-0884", "QMH-2310"}));
}

TEST_F(ProductsTest, ListParametersOutsideTheirRulesAreRefused) {
  // One parameter is wrong per request, and the error must name it. September has 30 days, so the
  // 31st is refused and not rolled over to October. The next date lacks its time zone. The
  // Northwind shop exists, but not in this user's workspace.
  const std::pair<const char*, const char*> cases[] = {
      {"sort", "name;DROP TABLE products"},
      {"sort", "price DESC"},
      {"stock", "empty"},
      {"updated_from", "yesterday"},
      {"updated_to", "2026-09-31T00:00:00Z"},
      {"updated_to", "2026-09-25T00:00:00"},
      {"limit", "-1"},
      {"offset", "ten"},
      {"location_id", sample::kNorthwindShopId},
      {"location_id", "' OR '1'='1"},
  };
  for (const auto& [field, value] : cases) {
    SCOPED_TRACE(std::string(field) + "=" + value);
    // Encoding keeps quotes, semicolons and spaces inside the value, so the service sees the text
    // as written in the table.
    Reply reply = api().get(kProducts + "?" + field + "=" + httplib::detail::encode_query_param(value), sample::kOwnerId);
    EXPECT_EQ(reply.status, 422) << reply.body;
    EXPECT_EQ(reply.json()["details"]["field"], field);
  }
}

// The location in the query does not narrow the quantity: it stays the sum of the stores, 18 + 12
// + 6 = 36. The name is the first line of the description, and amounts come as text with two
// decimals.
TEST_F(ProductsTest, TheDriverAsTheSuiteReadsIt) {
  Reply reply = api().get(kDriver + "?location_id=" + kNorth, sample::kReadOnlyId);
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto p = reply.json();
  EXPECT_EQ(p["sku"], "QMH-1042");
  EXPECT_EQ(p["name"], "Cordless Impact Driver");
  EXPECT_EQ(p["sales_description"], "Cordless Impact Driver\nBrushless, 1/4-inch hex, two speeds.");
  EXPECT_EQ(p["category_name"], "Power tools");
  EXPECT_EQ(p["quantity"], 36);
  EXPECT_EQ(stock_of(p), (std::map<std::string, std::int64_t>{{kMain, 18}, {kNorth, 12}, {kOutlet, 6}}));
  EXPECT_EQ(p["price"], "189.99");
  EXPECT_EQ(p["cost"], "120.00");
  EXPECT_EQ(p["stock_status"], "in_stock");
  EXPECT_EQ(p["row_version"], 1);
  EXPECT_EQ(p["upc"], "012345678905");
  EXPECT_TRUE(p["image_url"].is_null());
  // A UTC time in whole seconds, such as 2026-01-02T03:04:05Z, has 20 characters. Fractions of a
  // second would make it longer.
  EXPECT_EQ(p["updated_at"].get<std::string>().size(), 20u);
}

TEST_F(ProductsTest, CreateAtALocationAndReadBack) {
  auto body = write_body("NEW-1", "Garden Hose\n25 m, green");
  body["location_id"] = kNorth;
  body["category_id"] = sample::kPowerToolsCategoryId;
  Reply created = api().send("POST", kProducts, sample::kStaffId, body);
  ASSERT_EQ(created.status, 201) << created.body;
  auto p = created.json();
  EXPECT_EQ(p["name"], "Garden Hose");
  EXPECT_EQ(p["brand"], "Acme");
  EXPECT_EQ(p["price"], "12.50");
  EXPECT_TRUE(p["cost"].is_null());
  // Stock exists just at the named store; the other stores get no entry with zero.
  EXPECT_EQ(stock_of(p), (std::map<std::string, std::int64_t>{{kNorth, 4}}));
  EXPECT_EQ(p["stock_by_location"][0]["bin_location"], "Z-1");
  EXPECT_EQ(p["row_version"], 1);
  // The whole object is compared, so the answer to the create must already be what a later read
  // returns, version and times included.
  EXPECT_EQ(api().get(kProducts + "/" + p["id"].get<std::string>(), sample::kReadOnlyId).json(), p);

  // No location named: the primary store takes the stock.
  Reply plain = api().send("POST", kProducts, sample::kStaffId, write_body("NEW-2", "Rake"));
  ASSERT_EQ(plain.status, 201) << plain.body;
  EXPECT_EQ(stock_of(plain.json()), (std::map<std::string, std::int64_t>{{kMain, 4}}));

  // A blank SKU is left out by the app and made here.
  auto unnamed = write_body("x", "Trowel");
  // The key is removed and not set to blank, because a SKU made of spaces is refused with 422
  // while a missing one is generated.
  unnamed.erase("sku");
  unnamed["category_id"] = sample::kPowerToolsCategoryId;
  Reply generated = api().send("POST", kProducts, sample::kStaffId, unnamed);
  ASSERT_EQ(generated.status, 201) << generated.body;
  // After the highest "QMH-" number of the workspace (the sample QMH-5020).
  EXPECT_EQ(generated.json()["sku"], "QMH-5021");
  // Sending the same body again makes a second product with the next number, so the count goes on
  // from the SKU just generated.
  Reply next = api().send("POST", kProducts, sample::kStaffId, unnamed);
  ASSERT_EQ(next.status, 201) << next.body;
  EXPECT_EQ(next.json()["sku"], "QMH-5022");

  auto count = [&] { return api().get(kProducts + "?limit=1&offset=0", sample::kStaffId).json()["total"]; };
  // Taken before the two attempts with a used SKU, so the comparison after them shows that neither
  // created a product.
  auto before = count();
  Reply taken = api().send("POST", kProducts, sample::kStaffId, write_body("QMH-1042", "Copy"));
  EXPECT_EQ(taken.status, 409);
  EXPECT_EQ(taken.json()["error"], "sku_taken");
  EXPECT_EQ(taken.json()["message"], "Another product already uses the SKU QMH-1042.");
  // SKUs compare without letter case.
  EXPECT_EQ(api().send("POST", kProducts, sample::kStaffId, write_body("qmh-1042", "Copy")).status, 409);
  EXPECT_EQ(count(), before);
}

// Creating is refused them too (RolesDecideWhoWrites).
TEST_F(ProductsTest, ReadOnlyMembersChangeNoStock) {
  struct Case {
    std::string method;
    std::string path;
    nlohmann::json body;
  };
  // A quantity edit, a receipt and an intake: three different ways to change stock, each tried
  // with the read-only member.
  const Case cases[] = {
      {"PUT", kDriver, write_body("QMH-1042", "Cordless Impact Driver")},
      {"POST", kDriver + "/receive", {{"quantity", 3}}},
      {"POST", "/api/v1/inventory/intake",
       {{"upc", "12345678"}, {"sku", "RO-2"}, {"condition", "NEW"}, {"price", 1}, {"quantity", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + " " + c.path);
    Reply reply = api().send(c.method, c.path, sample::kReadOnlyId, c.body);
    EXPECT_EQ(reply.status, 403);
  }
  auto driver = api().get(kDriver, sample::kReadOnlyId).json();
  // Quantity and version are both read back. An unchanged version shows that the refused calls did
  // not touch the product in some other field either.
  EXPECT_EQ(driver["quantity"], 36);
  EXPECT_EQ(driver["row_version"], 1);
}

TEST_F(ProductsTest, AnEditAtOneStoreKeepsTheOthersAndItsVersion) {
  // The app sends the new total: 36 - 12 at North + 20 there.
  auto body = write_body("QMH-1042", "Cordless Impact Driver");
  // The request carries the total and the store it was edited at. The service takes off what the
  // other stores hold, 44 - 18 - 6, and sets North to the remaining 20.
  body["quantity"] = 44;
  body["location_id"] = kNorth;
  body["row_version"] = 1;
  Reply updated = api().send("PUT", kDriver, sample::kStaffId, body);
  ASSERT_EQ(updated.status, 200) << updated.body;
  EXPECT_EQ(updated.json()["row_version"], 2);
  EXPECT_EQ(stock_of(updated.json()), (std::map<std::string, std::int64_t>{{kMain, 18}, {kNorth, 20}, {kOutlet, 6}}));

  // A second edit made from the same first reading is refused, and changes nothing.
  auto stale = body;
  stale["quantity"] = 1000;
  stale["sales_description"] = "Overwritten";
  Reply refused = api().send("PUT", kDriver, sample::kAdminId, stale);
  ASSERT_EQ(refused.status, 409);
  EXPECT_EQ(refused.json()["error"], "concurrency_conflict");
  EXPECT_EQ(refused.json()["details"]["current_version"], 2);
  auto now = api().get(kDriver, sample::kStaffId).json();
  EXPECT_EQ(now["name"], "Cordless Impact Driver");
  EXPECT_EQ(now["quantity"], 44);
  EXPECT_EQ(now["row_version"], 2);

  // A total below what the other stores hold cannot be right.
  auto below = body;
  // The version is current here, so the refusal must come from the quantity. Main and Outlet hold
  // 18 + 6 = 24, and a total of 23 would leave North at -1.
  below["row_version"] = 2;
  below["quantity"] = 23;
  Reply short_total = api().send("PUT", kDriver, sample::kStaffId, below);
  EXPECT_EQ(short_total.status, 422);
  EXPECT_EQ(short_total.json()["details"]["field"], "quantity");
  // A refused edit must not use up a version number either.
  EXPECT_EQ(api().get(kDriver, sample::kStaffId).json()["row_version"], 2);
}

TEST_F(ProductsTest, WriteBodiesOutsideTheRulesAreRefused) {
  struct Case {
    const char* name;
    const char* field;
    nlohmann::json value;
  };
  // The same values are tried on create and on update. Those for category and location include ids
  // that exist in another workspace, and these are refused like malformed ones.
  const Case cases[] = {
      {"negative price", "price", "-1.00"},
      {"three decimals", "price", "1.005"},
      {"price as words", "price", "ten"},
      {"price with a sign", "price", "+5"},
      {"cost below zero", "cost", -0.5},
      {"fractional quantity", "quantity", 2.5},
      {"negative quantity", "quantity", -1},
      {"quantity as text", "quantity", "4"},
      {"reorder point null", "reorder_point", nullptr},
      {"unknown condition", "condition", "BROKEN"},
      {"taxable as text", "taxable", "yes"},
      {"a field that does not exist", "owner_id", "x"},
      {"blank SKU", "sku", "   "},
      {"SKU of 65 characters", "sku", std::string(65, 'S')},
      {"brand as a number", "brand", 7},
      {"category of Northwind", "category_id", "5eed0000-0000-4000-8000-00000000e101"},
      {"category that looks like SQL", "category_id", "' OR 1=1 --"},
      {"location of Northwind", "location_id", sample::kNorthwindShopId},
      {"row version zero", "row_version", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto body = write_body("BAD-1", "Bad");
    // Replaces one value of an otherwise good body, or adds the field where the body has none, as
    // for owner_id, location_id and row_version.
    body[c.field] = c.value;
    Reply created = api().send("POST", kProducts, sample::kStaffId, body);
    EXPECT_EQ(created.status, 422) << created.body;
    EXPECT_EQ(created.json()["details"]["field"], c.field);
    // This case is tried on create and skips the update below.
    if (std::string(c.field) == "row_version") continue;
    Reply updated = api().send("PUT", kDriver, sample::kStaffId, body);
    EXPECT_EQ(updated.status, 422) << updated.body;
  }
  // The total is still 9, so no create got through, and the version still 1 on the next line rules
  // out a partial update of the driver.
  EXPECT_EQ(api().get(kProducts + "?limit=1&offset=0", sample::kStaffId).json()["total"], 9);
  EXPECT_EQ(api().get(kDriver, sample::kStaffId).json()["row_version"], 1);
}

TEST_F(ProductsTest, SqlLookingTextIsStoredAsText) {
  // Quotes, comment marks, backslashes, parameter markers such as ?1 and :q, a LIKE wildcard and
  // characters outside ASCII. Each must come back byte for byte.
  const std::vector<std::string> hostile = {
      "'; DROP TABLE products; --", "\" OR \"1\"=\"1", "%' UNION SELECT id FROM users --",
      "Robert'); DELETE FROM product_stock WHERE ('1'='1", "\\'\\\"\\\\ ?1 :q @p $1", "Café ☕ 测试",
  };
  int n = 0;
  for (const auto& text : hostile) {
    SCOPED_TRACE(text);
    // The counter gives each product its own SKU, HOSTILE-0 to HOSTILE-5, so a create cannot fail
    // as a duplicate. The text stands in both lines of the description, which puts it into the
    // name as well.
    auto body = write_body("HOSTILE-" + std::to_string(n++), text + "\nsecond line " + text);
    for (const char* field : {"brand", "supplier", "color", "model_number", "vendor_serial_number", "bin_location"})
      body[field] = text;
    Reply created = api().send("POST", kProducts, sample::kStaffId, body);
    ASSERT_EQ(created.status, 201) << created.body;
    auto read = api().get(kProducts + "/" + created.json()["id"].get<std::string>(), sample::kStaffId).json();
    for (const char* field : {"brand", "supplier", "color", "model_number", "vendor_serial_number", "bin_location"})
      EXPECT_EQ(read[field], text) << field;
    EXPECT_EQ(read["sales_description"], text + "\nsecond line " + text);

    // Searching with the same text sends it through the query path too. At least one match is
    // required and not exactly one, since a text may also occur in another product.
    Reply found = api().get(kProducts + "?limit=50&offset=0&q=" + httplib::detail::encode_query_param(text),
                            sample::kStaffId);
    ASSERT_EQ(found.status, 200) << found.body;
    EXPECT_GE(found.json()["total"].get<int>(), 1);
    Reply by_sku = api().get(kProducts + "?limit=50&offset=0&sku=" + httplib::detail::encode_query_param(text),
                             sample::kStaffId);
    // No product has the text as its SKU, so the filter must find nothing. Text that escaped its
    // quotes could match more rows.
    EXPECT_EQ(by_sku.json()["total"], 0);
  }
  // The tables are whole: the sample products and their stock are all there.
  EXPECT_EQ(api().get(kProducts + "?limit=1&offset=0", sample::kStaffId).json()["total"], 9 + 6);
  EXPECT_EQ(api().get(kDriver, sample::kStaffId).json()["quantity"], 36);
}

TEST_F(ProductsTest, SummaryOfAStoreAndOfTheWorkspace) {
  Reply main = api().get(kProducts + "/summary?location_id=" + kMain, sample::kReadOnlyId);
  ASSERT_EQ(main.status, 200) << main.body;
  // The three states split the nine products, 6 + 2 + 1, and agree with the stock filters of the
  // list at Main. The value is text with two decimals.
  EXPECT_EQ(main.json(), (nlohmann::json{{"total", 9}, {"in_stock", 6}, {"low_stock", 2}, {"out_of_stock", 1},
                                         {"total_units", 113}, {"total_value", "14022.80"}}));
  Reply all = api().get(kProducts + "/summary", sample::kReadOnlyId);
  // Without a location the units of the three stores are added: 113 at Main, 84 at North and 45 at
  // the Outlet, 242 in total.
  EXPECT_EQ(all.json()["total_units"], 113 + 84 + 45);
  // This user belongs to two workspaces, and the header chooses which one the summary covers.
  Reply northwind = api().get(kProducts + "/summary", sample::kTwoWorkspacesId,
                              {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}});
  EXPECT_EQ(northwind.json()["total"], 1);
}

// The workspace summary reads the units kept on each product: they follow
// every way stock changes, checked against the list's own quantities.
TEST_F(ProductsTest, TheWorkspaceSummaryFollowsEveryStockChange) {
  // Adds up the list's quantities independently of the summary. A limit of 200 takes in the few
  // products of this test, so one page is enough.
  auto units_listed = [] {
    std::int64_t sum = 0;
    auto page = api().get(kProducts + "?limit=200&offset=0", sample::kStaffId).json();
    for (const auto& product : page["items"]) sum += product["quantity"].get<std::int64_t>();
    return sum;
  };
  // Carries no row_version, so the receipt before it, which raises the version, does not make this
  // edit stale.
  auto driver_at_north = write_body("QMH-1042", "Cordless Impact Driver");
  driver_at_north["quantity"] = 44;
  driver_at_north["location_id"] = kNorth;
  auto hose = write_body("NEW-9", "Garden Hose");
  hose["location_id"] = kOutlet;
  struct Case {
    const char* name;
    std::function<Reply()> change;
  };
  // The changes add up, starting from 242 units. Receiving 5 gives 247, and the new product with 4
  // gives 251. The driver then goes from 41 to 44, which gives 254, and deleting it takes those 44
  // away and leaves 210.
  const Case cases[] = {
      {"units received at a store that has some",
       [] { return api().send("POST", kDriver + "/receive", sample::kStaffId, nlohmann::json{{"quantity", 5}, {"location_id", kOutlet}}); }},
      {"a product created with units", [&] { return api().send("POST", kProducts, sample::kStaffId, hose); }},
      {"a new total at one store", [&] { return api().send("PUT", kDriver, sample::kStaffId, driver_at_north); }},
      {"a product deleted with its stock", [] { return api().send("DELETE", kDriver, sample::kStaffId); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply changed = c.change();
    // Stops at the first change that fails, since the later ones build on the stock it should have
    // left.
    ASSERT_LT(changed.status, 300) << changed.body;
    Reply summary = api().get(kProducts + "/summary", sample::kReadOnlyId);
    EXPECT_EQ(summary.json()["total_units"], units_listed());
  }
}

TEST_F(ProductsTest, TheSummaryAddsValuesPastWhatSixtyFourBitsHold) {
  // The largest price and units a product takes, twice: each product's value fits, their sum does not.
  const httplib::Headers northwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};
  for (const char* sku : {"HUGE-1", "HUGE-2"}) {
    auto body = write_body(sku, "Huge");
    body["price"] = "999999999.99";
    // In cents, 99999999999 * 92233720 = 9223371999907766280, just under the signed 64-bit limit
    // of 9223372036854775807. Two such products exceed it.
    body["quantity"] = 92233720;
    ASSERT_EQ(api().send("POST", kProducts, sample::kTwoWorkspacesId, body, northwind).status, 201);
  }
  Reply summary = api().get(kProducts + "/summary", sample::kTwoWorkspacesId, northwind);
  ASSERT_EQ(summary.status, 200) << summary.body;
  // NWS-0001: 9 at 42.00.
  EXPECT_EQ(summary.json()["total_value"], "184467439998155703.60");
  EXPECT_EQ(summary.json()["total_units"], 9 + 2 * 92233720);
}

TEST_F(ProductsTest, ReceivedUnitsGoToOneStore) {
  Reply received = api().send("POST", kDriver + "/receive", sample::kStaffId,
                              nlohmann::json{{"quantity", 5}, {"location_id", kOutlet}, {"note", "From supplier"}});
  ASSERT_EQ(received.status, 200) << received.body;
  // The Outlet goes from 6 to 11, and the other two stores keep their stock.
  EXPECT_EQ(stock_of(received.json()), (std::map<std::string, std::int64_t>{{kMain, 18}, {kNorth, 12}, {kOutlet, 11}}));
  EXPECT_EQ(received.json()["row_version"], 2);
  // Zero, a fraction, a number sent as text and a quantity that is too large. The JSON type
  // matters: "3" is refused although 3 would be a valid count.
  for (const nlohmann::json& quantity : {nlohmann::json(0), nlohmann::json(1.5), nlohmann::json("3"), nlohmann::json(100001)}) {
    SCOPED_TRACE(quantity.dump());
    EXPECT_EQ(api().send("POST", kDriver + "/receive", sample::kStaffId, nlohmann::json{{"quantity", quantity}}).status, 422);
  }
  // 36 + 5 = 41, so the four refused receipts added nothing.
  EXPECT_EQ(api().get(kDriver, sample::kStaffId).json()["quantity"], 41);
}

TEST_F(ProductsTest, DeletedProductsAreGone) {
  EXPECT_EQ(api().send("DELETE", kDriver, sample::kStaffId).status, 204);
  EXPECT_EQ(api().get(kDriver, sample::kStaffId).status, 404);
  // A second delete finds nothing and answers 404, not another 204.
  EXPECT_EQ(api().send("DELETE", kDriver, sample::kStaffId).status, 404);
  // The search must forget the product too, not just the read by id.
  EXPECT_EQ(api().get(kProducts + "?limit=50&offset=0&q=QMH-1042", sample::kStaffId).json()["total"], 0);
}

TEST_F(ProductsTest, RolesDecideWhoWrites) {
  struct Case {
    const char* user;
    int create;
    int read;
  };
  // Reading and writing are separate rights: the read-only member may list but not create. A user
  // without a workspace gets 403 for both, while a request without a token gets 401 below.
  const Case cases[] = {
      {sample::kReadOnlyId, 403, 200},
      {sample::kStaffId, 201, 200},
      {sample::kAccountantId, 201, 200},
      {sample::kNoWorkspaceId, 403, 403},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    // A new SKU per user keeps a 201 from turning into a 409 for a SKU already taken.
    EXPECT_EQ(api().send("POST", kProducts, c.user, write_body("ROLE-" + std::to_string(n++), "Role")).status, c.create);
    EXPECT_EQ(api().get(kProducts + "?limit=1&offset=0", c.user).status, c.read);
  }
  EXPECT_EQ(api().get(kProducts + "?limit=1&offset=0", std::nullopt).status, 401);
}

TEST_F(ProductsTest, AnotherWorkspacesProductIsNotFound) {
  const std::string frame = kProducts + "/" + sample::kNorthwindFrameId;
  struct Case {
    const char* method;
    std::string path;
    std::optional<nlohmann::json> body;
  };
  // Covers reading, writing, stock, serials and images of one foreign product. The bodies are well
  // formed, so the answer depends on whose product it is.
  const Case cases[] = {
      {"GET", frame, std::nullopt},
      {"PUT", frame, write_body("NWS-0001", "Taken over")},
      {"DELETE", frame, std::nullopt},
      {"POST", frame + "/receive", nlohmann::json{{"quantity", 1}}},
      {"GET", frame + "/serials", std::nullopt},
      {"POST", frame + "/serials/generate", nlohmann::json{{"count", 1}}},
      {"POST", frame + "/upload-url", nlohmann::json{{"content_type", "image/png"}, {"content_length", 10}}},
      {"PUT", frame + "/images", nlohmann::json{{"keep", nlohmann::json::array()}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path);
    // max.multi is a member of both; with the header naming Harbor, Northwind's rows are out of reach.
    Reply reply = api().send(c.method, c.path, sample::kTwoWorkspacesId, c.body,
                             {{"X-Tenant-ID", sample::kHarborWorkspaceId}});
    // 404 and not 403: the answer is the same as for a product that does not exist.
    EXPECT_EQ(reply.status, 404) << reply.body;
    EXPECT_EQ(api().send(c.method, c.path, sample::kOwnerId, c.body).status, 404);
  }
  // With the header naming Northwind, the same user reads the product. This shows that the id was
  // right, and the old name and the quantity 9 show that the edit, the delete and the receipt
  // above had no effect.
  Reply own = api().get(frame, sample::kTwoWorkspacesId, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}});
  ASSERT_EQ(own.status, 200);
  EXPECT_EQ(own.json()["name"], "Oak Frame 8x10");
  EXPECT_EQ(own.json()["quantity"], 9);
  EXPECT_EQ(api().get(kProducts + "?limit=50&offset=0&q=NWS", sample::kOwnerId).json()["total"], 0);
}

TEST_F(ProductsTest, TheLargeSeedHoldsTenThousandMoreAtMain) {
  ASSERT_EQ(api().control("POST", "reset", nlohmann::json{{"seed", "large"}, {"large_domains", {"inventory"}}}).status, 200);
  // With 10009 products in total, an offset of 9800 leaves 209, enough to fill a page of 200 deep
  // in the list.
  Reply page = api().get(kProducts + "?limit=200&offset=9800&location_id=" + kMain, sample::kStaffId);
  ASSERT_EQ(page.status, 200);
  EXPECT_EQ(page.json()["total"], 10000 + 9);
  EXPECT_EQ(page.json()["items"].size(), 200u);
  // Each bulk product has a picture of its own, served without a token.
  const std::string origin = "http://127.0.0.1:" + std::to_string(server().http_port());
  std::set<std::string> pictures;
  const nlohmann::json items = page.json()["items"];
  for (const auto& item : items) {
    if (!item["image_url"].is_string()) continue;
    pictures.insert(item["image_url"].get<std::string>());
  }
  // The set drops duplicates, so 200 entries for 200 items mean that no item lacks a picture and
  // no two share one.
  ASSERT_EQ(pictures.size(), 200u);
  // The first and last address in sorted order stand for the rest, which avoids fetching 200
  // pictures.
  for (const std::string& url : {*pictures.begin(), *pictures.rbegin()}) {
    SCOPED_TRACE(url);
    ASSERT_EQ(url.rfind(origin + "/media/workspaces/", 0), 0u);
    Reply picture = api().get(url.substr(origin.size()), std::nullopt);
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.header("Content-Type"), "image/png");
  }
  // An unknown seed name is refused with 422.
  EXPECT_EQ(api().control("POST", "reset", nlohmann::json{{"seed", "huge"}}).status, 422);
}

}  // namespace
}  // namespace qmh::service::testing
