// The older screens' shape of the inventory, asked for by media type: cursor pages of
// products, the classic record on create and update with its store serials,
// categories with their fallback, the stock summary, moves to transit, and
// the product read without a token in both shapes.
#include <algorithm>
#include <set>

#include "rest/inventory/sample_inventory.h"
#include "rest/classic_mode.h"
#include "support/classic_shape.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

const std::string kProducts = "/api/v1/products";
const std::string kCategories = "/api/v1/categories";
const std::string kDriver = kProducts + "/" + sample::kImpactDriverId;
const std::string kFrame = kProducts + "/" + sample::kNorthwindFrameId;

// Tests start in classic mode and mostly run on the sample stock of nine products. page and create
// check the status themselves, so their callers can go straight to the fields.
class ClassicInventoryTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    ask_classic(true);
  }

  // Takes the query without its "?", which is added here. A status other than 200 is reported but
  // does not stop the test, since a function that returns a value cannot use a fatal assertion.
  static nlohmann::json page(const std::string& query, const std::string& user = sample::kOwnerId) {
    Reply reply = api().get(kProducts + "?" + query, user);
    EXPECT_EQ(reply.status, 200) << reply.body;
    return reply.json();
  }

  // Cursors and free text go through this before they join a query, so that characters with a
  // meaning in a URL arrive as part of the value.
  static std::string encoded(const std::string& text) { return httplib::detail::encode_query_param(text); }

  // Answers the classic record of the new product, from which callers take the product_id for
  // their paths and the row_version for guarded updates.
  static nlohmann::json create(const nlohmann::json& body) {
    Reply reply = api().send("POST", kProducts, sample::kStaffId, body);
    EXPECT_EQ(reply.status, 201) << reply.body;
    return reply.json();
  }
};

// Nine products at four a page come as 4, 4 and 1. The names are gathered over all pages, so the
// checks at the end cover the joins between pages as well.
TEST_F(ClassicInventoryTest, CursorPagesChainToTheEnd) {
  std::vector<std::string> names;
  std::vector<std::size_t> sizes;
  std::string query = "limit=4";
  // Ten rounds are more than the three needed; the bound only ends the loop if the cursor never
  // becomes null.
  for (int guard = 0; guard < 10; ++guard) {
    auto answer = page(query);
    ASSERT_EQ(answer["items"], answer["products"]) << "the older invoice editor reads items";
    sizes.push_back(answer["products"].size());
    for (const auto& product : answer["products"]) names.push_back(product["name"]);
    if (answer["last_evaluated_key"].is_null()) break;
    // The query is built anew each round, so it carries just the newest cursor.
    query = "limit=4&last_evaluated_key=" + encoded(answer["last_evaluated_key"]);
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 1}));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 9u);
  // Order is judged without regard to case. The comparison is a strict "less than", as
  // std::is_sorted requires; equal neighbours would pass here, and the set above is what rules
  // them out.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }));
}

// One genuine cursor is the source of most cases, and the first case shows that it works
// unchanged. A refusal in another case therefore comes from what that case did to it.
TEST_F(ClassicInventoryTest, ForgedOrForeignCursorsAreRefused) {
  std::string cursor = page("limit=2")["last_evaluated_key"];
  std::string forged = cursor;
  // The replacement depends on the letter found: an A becomes B and anything else becomes A, so
  // the text is sure to differ from the original.
  forged[2] = forged[2] == 'A' ? 'B' : 'A';
  struct Case {
    const char* name;
    std::string cursor;
    std::optional<std::string> tenant;
    int status;
  };
  // Cutting just after the dot leaves a first part that is intact with nothing behind it:
  // "abc.def" would become "abc.". The last case sends the cursor untouched under another
  // workspace, which shows that a cursor holds only for the workspace it was made in.
  const Case cases[] = {
      {"handed out", cursor, std::nullopt, 200},
      {"one letter changed", forged, std::nullopt, 400},
      {"not a cursor", "eyJuIjoiQSJ9", std::nullopt, 400},
      {"signature cut off", cursor.substr(0, cursor.find('.') + 1), std::nullopt, 400},
      {"from another workspace", cursor, sample::kNorthwindWorkspaceId, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    httplib::Headers headers;
    // The foreign case needs a user who may enter the other workspace, so that the answer is about
    // the cursor and not about access.
    if (c.tenant) headers.emplace("X-Tenant-ID", *c.tenant);
    Reply reply = api().get(kProducts + "?limit=2&last_evaluated_key=" + encoded(c.cursor),
                            c.tenant ? sample::kTwoWorkspacesId : sample::kOwnerId, headers);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    if (c.status == 400) {
      EXPECT_EQ(reply.json()["error"], "invalid_cursor");
    }
  }
}

// Only known field names and the global mode are taken. Anything else is a 400, not a search that
// ignores what it does not know.
TEST_F(ClassicInventoryTest, SearchFieldsAreCheckedAgainstTheirNames) {
  struct Case {
    const char* name;
    std::string query;
    int status;
    std::vector<std::string> skus;
  };
  // The wildcard case is already encoded and means three percent signs. As wildcards they would
  // match every name; as text they match none, which is a 200 with an empty list.
  const Case cases[] = {
      {"a store serial", "q=SN-QMH1042-0002&search_fields=store_serial_numbers&search_mode=global", 200, {"QMH-1042"}},
      {"the name, any case", "q=multimeter&search_fields=name,sku", 200, {"QMH-2754"}},
      {"the id", std::string("q=") + sample::kImpactDriverId + "&search_fields=product_id", 200, {"QMH-1042"}},
      {"a wildcard is literal", "q=%25%25%25&search_fields=name", 200, {}},
      {"a field that is not searchable", "q=abc&search_fields=price", 400, {}},
      {"SQL in a field name", "q=abc&search_fields=" + encoded("name) OR 1=1 --"), 400, {}},
      {"another search mode", "q=abc&search_mode=local", 400, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().get(kProducts + "?" + c.query, sample::kOwnerId);
    ASSERT_EQ(reply.status, c.status) << reply.body;
    // A refused search has no products to compare.
    if (c.status != 200) continue;
    std::vector<std::string> skus;
    auto answer = reply.json();
    for (const auto& product : answer["products"]) skus.push_back(product["sku"]);
    EXPECT_EQ(skus, c.skus);
  }
}

// The serial number is the stem of the store serials: BG-8 with a quantity of 3 gives BG-8-0001 to
// BG-8-0003. Raising the quantity to 5 keeps those and goes on with 0004 and 0005.
TEST_F(ClassicInventoryTest, ACreateGeneratesItsStoreSerialsAndARaiseAddsMore) {
  auto made = create({{"name", "Bench Grinder"}, {"price", 129.5}, {"quantity", 3}, {"category", "power TOOLS"},
                      {"supplier", "Acme"}, {"serial_number", "BG-8"}});
  EXPECT_EQ(made["price"], 129.5);
  // The category was sent as "power TOOLS"; it is matched without regard to case and answered in
  // its stored spelling, not created a second time.
  EXPECT_EQ(made["category"], "Power tools");
  EXPECT_EQ(made["quantity"], 3);
  ASSERT_EQ(made["store_serial_numbers"],
            (nlohmann::json{"BG-8-0001", "BG-8-0002", "BG-8-0003"}));
  // No SKU was sent, so the server has to supply one.
  EXPECT_FALSE(made["sku"].get<std::string>().empty());

  std::string path = kProducts + "/" + made["product_id"].get<std::string>();
  Reply raised = api().send("PUT", path, sample::kStaffId,
                            nlohmann::json{{"name", "Bench Grinder"}, {"price", 129.5}, {"quantity", 5}, {"serial_number", "BG-8"}});
  ASSERT_EQ(raised.status, 200) << raised.body;
  EXPECT_EQ(raised.json()["store_serial_numbers"],
            (nlohmann::json{"BG-8-0001", "BG-8-0002", "BG-8-0003", "BG-8-0004", "BG-8-0005"}));
}

// A classic PUT is a replacement for the fields the editor knows: one left out goes back to its
// default and does not keep its value. The create sets each of them to something else first, so
// that the reset can be seen.
TEST_F(ClassicInventoryTest, APutReplacesTheEditorsFields) {
  auto made = create({{"name", "Shop Vac"}, {"price", 89}, {"quantity", 1}, {"supplier", "Acme"},
                      {"color", "red"}, {"taxable", false}, {"customer_attributes", {{"tank", "6 gallons"}}}});
  std::string path = kProducts + "/" + made["product_id"].get<std::string>();
  Reply updated = api().send("PUT", path, sample::kStaffId, nlohmann::json{{"name", "Shop Vac 2"}, {"price", 95.25}, {"quantity", 1}});
  ASSERT_EQ(updated.status, 200) << updated.body;
  // Read back with a separate request, so the checks cover what was stored and not just what the
  // PUT answered.
  auto product = api().get(path, sample::kOwnerId).json();
  EXPECT_EQ(product["name"], "Shop Vac 2");
  EXPECT_EQ(product["price"], 95.25);
  EXPECT_TRUE(product["supplier"].is_null());
  EXPECT_TRUE(product["color"].is_null());
  // It was created as false and left out of the PUT, and true is its default.
  EXPECT_EQ(product["taxable"], true);
  // The older editor never sends the attributes, so its save keeps them.
  EXPECT_EQ(product["customer_attributes"], (nlohmann::json{{"tank", "6 gallons"}}));

  struct Case {
    const char* name;
    nlohmann::json body;
  };
  // Apart from the first, each body has a valid name and one thing wrong, so the 422 can be traced
  // to that one thing. Numbers must be JSON numbers, a quantity must be whole, and attribute
  // values must be texts.
  const Case refused[] = {
      {"no name", {{"price", 1}}},
      {"price as text", {{"name", "x"}, {"price", "1.00"}}},
      {"fractional quantity", {{"name", "x"}, {"quantity", 1.5}}},
      {"unknown field", {{"name", "x"}, {"brand", "y"}}},
      {"colour too long", {{"name", "x"}, {"color", std::string(51, 'c')}}},
      {"attributes that are not texts", {{"name", "x"}, {"customer_attributes", {{"size", 4}}}}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(api().send("PUT", path, sample::kStaffId, c.body).status, 422);
  }
}

// Two editors start from the same read. The first save names that version and raises it by one;
// the second still names the old one and is refused. With a version of 1 read, the first save
// makes it 2 and the second, naming 1, gets the 409.
TEST_F(ClassicInventoryTest, APutNamingAnOlderVersionIsRefusedAndChangesNothing) {
  auto made = create({{"name", "Shop Vac"}, {"price", 89}, {"quantity", 1}, {"supplier", "Acme"}});
  std::string path = kProducts + "/" + made["product_id"].get<std::string>();
  // Kept from the create and used for both saves; the second must not pick up the newer number.
  auto read = made["row_version"].get<std::int64_t>();
  Reply first = api().send("PUT", path, sample::kStaffId,
                           nlohmann::json{{"name", "Shop Vac"}, {"quantity", 1}, {"supplier", "Acme"}, {"row_version", read}});
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(first.json()["row_version"], read + 1);

  // This body also leaves the supplier out. Had it been applied even in part, the supplier would
  // be null below.
  Reply stale = api().send("PUT", path, sample::kStaffId,
                           nlohmann::json{{"name", "Lost edit"}, {"quantity", 1}, {"row_version", read}});
  EXPECT_EQ(stale.status, 409) << stale.body;
  EXPECT_EQ(stale.json()["error"], "concurrency_conflict");
  auto product = api().get(path, sample::kOwnerId).json();
  EXPECT_EQ(product["name"], "Shop Vac");
  EXPECT_EQ(product["supplier"], "Acme");
}

// In classic mode a category in use can be deleted, and its products go to a fallback category.
// That fallback cannot be deleted itself, or they would have nowhere to go.
TEST_F(ClassicInventoryTest, ADeletedCategorysProductsMoveToMiscellaneous) {
  std::string power = kCategories + "/" + sample::kPowerToolsCategoryId;
  ASSERT_EQ(api().send("DELETE", power, sample::kStaffId).status, 204);
  EXPECT_EQ(api().get(kDriver, sample::kOwnerId).json()["category"], "Miscellaneous");

  // Stays null until the category is found by name, which the assertion after the loop relies on
  // before any field is read.
  nlohmann::json fallback;
  auto categories = api().get(kCategories, sample::kOwnerId).json();
  for (const auto& category : categories)
    if (category["name"] == "Miscellaneous") fallback = category;
  ASSERT_FALSE(fallback.is_null());
  EXPECT_EQ(fallback["is_default"], true);
  // Only the one product of the deleted category has moved here.
  EXPECT_EQ(fallback["product_count"], 1);
  Reply kept = api().send("DELETE", kCategories + "/" + fallback["id"].get<std::string>(), sample::kStaffId);
  EXPECT_EQ(kept.status, 409);
  EXPECT_EQ(kept.json()["error"], "category_protected");

  // A request of the suite's shape still refuses a category products use.
  Reply frames = api().send("DELETE", kCategories + "/5eed0000-0000-4000-8000-00000000e101", sample::kTwoWorkspacesId,
                            std::nullopt, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}, {"Accept", "application/json"}});
  EXPECT_EQ(frames.status, 409);
  EXPECT_EQ(frames.json()["error"], "category_in_use");
}

// The steps have to come in this order: ask for an upload slot, put the bytes there, then register
// the key with the category. Only the registration ties the picture to the category, and clearing
// the fields takes it away again.
TEST_F(ClassicInventoryTest, ACategoryPictureIsUploadedReadAndRemoved) {
  std::string power = kCategories + "/" + sample::kPowerToolsCategoryId;
  // The length announced is that of the body sent below: the byte 0x89 and the letters P, N and G
  // make four.
  Reply slot = api().send("POST", power + "/upload-url", sample::kStaffId,
                          nlohmann::json{{"content_type", "image/png"}, {"content_length", 4}});
  ASSERT_EQ(slot.status, 200) << slot.body;
  std::string upload = slot.json()["upload_url"];
  // The slot's URL is cut down to its path, since the test client sends to its own server. The
  // escape ends after 89 because P is not a hexadecimal digit.
  ASSERT_EQ(api().put_bytes(upload.substr(upload.find("/uploads/")), "\x89PNG", "image/png").status, 200);
  Reply registered = api().send("POST", power + "/images", sample::kStaffId,
                                nlohmann::json{{"s3_key", slot.json()["s3_key"]}, {"public_url", slot.json()["public_url"]},
                                               {"is_primary", true}});
  ASSERT_EQ(registered.status, 200) << registered.body;
  auto category = api().get(power, sample::kOwnerId).json();
  EXPECT_EQ(category["image_s3_key"], slot.json()["s3_key"]);
  std::string url = category["image_url"];
  // Asked without a token: a picture's URL has to work for a reader who is not signed in.
  EXPECT_EQ(api().get(url.substr(url.find("/media/")), std::nullopt).status, 200);

  // A category's PUT changes only what it names. The two nulls clear the picture, and the name,
  // which is not in the body, stays.
  Reply removed = api().send("PUT", power, sample::kStaffId, nlohmann::json{{"image_s3_key", nullptr}, {"image_url", nullptr}});
  ASSERT_EQ(removed.status, 200) << removed.body;
  EXPECT_TRUE(removed.json()["image_url"].is_null());
  EXPECT_EQ(removed.json()["name"], "Power tools");
  // The URL read earlier no longer answers, so the picture is gone from public reach and not
  // merely unlinked.
  EXPECT_EQ(api().get(url.substr(url.find("/media/")), std::nullopt).status, 404);
}

// Units are added up over all stores: the power tools product counts 36 here, although its main
// store holds 18. The category is matched without regard to case, and an unknown one gives zeros
// and not an error.
TEST_F(ClassicInventoryTest, TheSummaryCountsStockOverAllStores) {
  struct Case {
    std::string query;
    nlohmann::json expected;
  };
  const Case cases[] = {
      {"", {{"total_units_in_stock", 242}, {"total_products", 9}, {"low_stock", 1}, {"out_of_stock", 0}}},
      {"?category=" + encoded("power tools"),
       {{"total_units_in_stock", 36}, {"total_products", 1}, {"low_stock", 0}, {"out_of_stock", 0}}},
      {"?category=Nothing", {{"total_units_in_stock", 0}, {"total_products", 0}, {"low_stock", 0}, {"out_of_stock", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(api().get("/api/v1/statistics/inventory/summary" + c.query, sample::kReadOnlyId).json(), c.expected);
  }
}

// Four refused moves and one that succeeds. The final numbers fit the successful one alone: 36
// less 10 leaves 26 sellable units, and the workspace falls from 242 to 232.
TEST_F(ClassicInventoryTest, UnitsMovedToTransitLeaveSellableStock) {
  auto listed = api().get("/api/v1/transit/locations", sample::kReadOnlyId).json();
  ASSERT_EQ(listed["count"], 3);
  EXPECT_EQ(listed["locations"][0]["name"], "Repair");
  EXPECT_EQ(listed["locations"][0]["is_builtin"], true);
  // The first location listed is the built-in one and serves as destination for the moves below.
  std::string bench = listed["locations"][0]["location_id"];

  // The quantity is taken as JSON and put in the body as it is. No store is named, so the choice
  // of one is left to the server.
  auto move = [&](nlohmann::json quantity, const std::string& destination) {
    return api().send("POST", "/api/v1/transit/move", sample::kStaffId,
                      nlohmann::json{{"tenant_inventory_id", sample::kImpactDriverId}, {"source", "INVENTORY"},
                                     {"destination", destination}, {"quantity", quantity}, {"serials", nullptr}});
  };
  // Without a store in the body the units come from the primary one, Main, which holds 18.
  Reply too_many = move(19, bench);
  // The product has 36 units over all stores, so 19 is refused because one store cannot cover it
  // and the others are not drawn on.
  EXPECT_EQ(too_many.status, 409);
  EXPECT_EQ(too_many.json()["error"], "INSUFFICIENT_INVENTORY");
  // A destination that does not exist is a 404, while a quantity of zero is an invalid body and a
  // 422.
  EXPECT_EQ(move(1, "5eed0000-0000-4000-8000-00000000ffff").status, 404);
  EXPECT_EQ(move(0, bench).status, 422);

  Reply moved = move(10, bench);
  ASSERT_EQ(moved.status, 201) << moved.body;
  EXPECT_EQ(moved.json()["quantity"], 10);
  EXPECT_EQ(moved.json()["actor"], "sam.staff");
  EXPECT_FALSE(moved.json()["movement_id"].get<std::string>().empty());
  auto driver = api().get(kDriver, sample::kOwnerId).json();
  EXPECT_EQ(driver["quantity"], 26);
  // The sample already holds 2 at Repair.
  EXPECT_EQ(driver["in_transit_quantity"], 12);
  EXPECT_EQ(api().get("/api/v1/statistics/inventory/summary", sample::kOwnerId).json()["total_units_in_stock"], 232);
  // The body names a quantity that is in stock, so the 403 comes from the user's read-only role.
  EXPECT_EQ(api().send("POST", "/api/v1/transit/move", sample::kReadOnlyId,
                       nlohmann::json{{"tenant_inventory_id", sample::kImpactDriverId}, {"source", "INVENTORY"},
                                      {"destination", bench}, {"quantity", 1}})
                .status,
            403);
}

TEST_F(ClassicInventoryTest, AReadWithoutATokenShowsOnlyThePublicFields) {
  // The exact set of keys an anonymous reader may see. It is compared for equality below, so a
  // field newly added to the public answer fails this test until it is listed here too.
  const std::set<std::string> kPublic = {"name", "description", "color", "image_urls", "customer_attributes"};
  // Of either workspace, asked in either shape.
  for (const auto& [path, classic] : {std::pair{kDriver, true}, {kFrame, false}}) {
    SCOPED_TRACE(path);
    ask_classic(classic);
    Reply reply = api().get(path, std::nullopt);
    ASSERT_EQ(reply.status, 200) << reply.body;
    std::set<std::string> keys;
    auto answer = reply.json();
    for (const auto& [key, value] : answer.items()) keys.insert(key);
    EXPECT_EQ(keys, kPublic);
  }
  EXPECT_EQ(api().get(kDriver, std::nullopt).json()["customer_attributes"]["warranty"], "3 years");
  EXPECT_EQ(api().get(kProducts + "/5eed0000-0000-4000-8000-00000000ffff", std::nullopt).status, 404);
  // The single product is the exception; lists, summaries and serials all need a token. The two
  // literals are wrapped because the elements of a braced list must share one type.
  for (const std::string& path : {kProducts, kProducts + "/summary", kCategories, kDriver + "/serials",
                                 std::string("/api/v1/statistics/inventory/summary"), std::string("/api/v1/transit/locations")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(api().get(path, std::nullopt).status, 401);
  }
  // A token that does not hold is refused even where none is needed; it is not treated as if it
  // were absent.
  EXPECT_EQ(api().get(kDriver, std::nullopt, {{"Authorization", "Bearer forged"}}).status, 401);
}

// The fixture's classic mode is switched off first, so that each request's own Accept header
// decides.
TEST_F(ClassicInventoryTest, TheAcceptHeaderChoosesTheShapeOfEachRequest) {
  ask_classic(false);
  struct Case {
    const char* accept;  // nullptr: no Accept header
    bool classic;
  };
  // The media type is compared whole and without regard to case, so one with a letter more does
  // not count. Blanks around parameters are allowed. A quality of zero, also when written 0.000,
  // means "not acceptable" in HTTP and turns the type off although it is named.
  const Case cases[] = {
      {nullptr, false},
      {"application/json", false},
      {"*/*", false},
      {"application/vnd.qmh.classic+json", true},
      {"APPLICATION/VND.QMH.Classic+JSON", true},
      {"application/json;q=0.5, application/vnd.qmh.classic+json ; q=0.9", true},
      {"application/vnd.qmh.classic+json;q=0", false},
      {"application/vnd.qmh.classic+json; q=0.000", false},
      {"application/vnd.qmh.classic+jsonx", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accept ? c.accept : "no Accept");
    httplib::Headers headers;
    if (c.accept) headers.emplace("Accept", c.accept);
    Reply reply = api().get(kProducts + "?limit=1", sample::kReadOnlyId, headers);
    ASSERT_EQ(reply.status, 200) << reply.body;
    auto answer = reply.json();
    // The two shapes are told apart by one key each: products is in the classic page, total in the
    // suite's. Checking both rules out an answer that mixes them.
    EXPECT_EQ(answer.contains("products"), c.classic);
    EXPECT_EQ(answer.contains("total"), !c.classic);
    // The header may occur more than once, so all its values are searched. Without Vary: Accept a
    // cache could hand one shape to a client that asked for the other.
    auto [vary, vary_end] = reply.headers.equal_range("Vary");
    EXPECT_TRUE(std::any_of(vary, vary_end, [](const auto& header) { return header.second == "Accept"; }));
    // The content type is plain JSON in both shapes; the classic media type is not echoed.
    EXPECT_EQ(reply.header("Content-Type"), "application/json; charset=utf-8");
  }
  // The same workspace, one request after the other: the shape is the request's, not the workspace's.
  Reply northwind = api().get(kProducts + "?limit=1", sample::kTwoWorkspacesId,
                              {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}, {"Accept", std::string(kClassicMediaType)}});
  ASSERT_EQ(northwind.status, 200) << northwind.body;
  EXPECT_EQ(northwind.json()["products"][0]["sku"], "NWS-0001");
  // The same user and workspace as just before, now without an Accept header of its own: the
  // classic request has left nothing behind.
  EXPECT_TRUE(api().get(kProducts + "?limit=1", sample::kTwoWorkspacesId, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}})
                  .json()
                  .contains("total"));
}

}  // namespace
}  // namespace qmh::service::testing
