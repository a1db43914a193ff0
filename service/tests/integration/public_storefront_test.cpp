// The public storefront without sign-in: only a live site answers, only what
// it publishes shows, and an anonymous cart lives under its token.
#include <ctime>

#include "rest/commerce/sample_commerce.h"
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using PublicStorefrontTest = StandInTest;

// Public calls go through this slug path with std::nullopt as the user. kAdminSite reaches the
// same site by id and is used with the owner's id, so a change saved there can be checked here.
const std::string kShop = std::string("/api/v1/public/harbor-goods/sites/") + sample::kLiveSiteSlug;
const std::string kAdminSite = std::string("/api/v1/sites/") + sample::kLiveSiteId;
const std::string kDriver = sample::kImpactDriverId;

TEST_F(PublicStorefrontTest, OnlyALiveSiteOfThatWorkspaceAnswers) {
  // Shows that the route works before the loop expects 404, which a broken route would return as
  // well.
  ASSERT_EQ(api().get(kShop + "/categories", std::nullopt).status, 200);
  const std::string elsewhere[] = {"/api/v1/public/harbor-goods/sites/harbor-outlet",       // a draft
                                   "/api/v1/public/harbor-goods/sites/no-such-site",
                                   std::string("/api/v1/public/northwind-studio/sites/") + sample::kLiveSiteSlug,
                                   std::string("/api/v1/public/nobody/sites/") + sample::kLiveSiteSlug};
  for (const auto& base : elsewhere)
    for (const char* path : {"/categories", "/products", "/collections", "/cart"}) {
      // EXPECT lets the loop run on after a failure, so the trace is what tells which base and
      // path failed.
      SCOPED_TRACE(base + path);
      EXPECT_EQ(api().get(base + path, std::nullopt).status, 404);
      EXPECT_EQ(api().send("POST", base + "/cart", std::nullopt).status, 404);
    }
}

TEST_F(PublicStorefrontTest, AHiddenProductLeavesListingsReadsAndStock) {
  // Reads one page of at most 48 items, so the driver must be among them. The ASSERT_TRUE before
  // the product is hidden proves that; without it, a later false could just mean another page. The
  // lambda returns a bool, so it can't use ASSERT macros.
  auto listed = [&] {
    Reply page = api().get(kShop + "/products?limit=48", std::nullopt);
    EXPECT_EQ(page.status, 200) << page.body;
    auto body = page.json();
    for (const auto& item : body["items"])
      if (item["id"] == kDriver) return true;
    return false;
  };
  ASSERT_TRUE(listed());
  Reply stock = api().get(kShop + "/stock?ids=" + kDriver, std::nullopt);
  ASSERT_EQ(stock.json().size(), 1u) << stock.body;
  // A published product gets an entry even when its count is withheld: the entry is there and the
  // count is null. Once hidden, the product has no entry at all.
  EXPECT_TRUE(stock.json()[0]["stock_count"].is_null());
  ASSERT_EQ(api().send("PUT", kAdminSite + "/products/" + kDriver, sample::kOwnerId, nlohmann::json{{"published", false}}).status, 200);
  EXPECT_FALSE(listed());
  EXPECT_EQ(api().get(kShop + "/products/" + kDriver, std::nullopt).status, 404);
  EXPECT_EQ(api().get(kShop + "/stock?ids=" + kDriver, std::nullopt).json().size(), 0u);
}

TEST_F(PublicStorefrontTest, CountsShowOnlyWhenTheSiteShowsThemAndUpToItsCeiling) {
  // Saves the rules as owner, then reads the product as a visitor. Each call sends back the
  // row_version it has just read, so the three calls below don't reuse one from before an earlier
  // save.
  auto count_with = [&](nlohmann::json rules) {
    Reply site = api().get(kAdminSite, sample::kOwnerId);
    Reply saved = api().send("PUT", kAdminSite, sample::kOwnerId,
                             nlohmann::json{{"stock_rules", rules}, {"row_version", site.json()["row_version"]}});
    EXPECT_EQ(saved.status, 200) << saved.body;
    return api().get(kShop + "/products/" + kDriver, std::nullopt).json()["stock_count"];
  };
  EXPECT_EQ(count_with({{"show_stock_count", true}, {"stock_count_ceiling", 999}}), 36);
  // A stock of 36 is above the ceiling of 10, so the count turns null; it is not cut down to 10.
  EXPECT_TRUE(count_with({{"show_stock_count", true}, {"stock_count_ceiling", 10}}).is_null());
  EXPECT_TRUE(count_with({{"show_stock_count", false}, {"stock_count_ceiling", 999}}).is_null());
}

TEST_F(PublicStorefrontTest, RefusedQueriesAnswer422) {
  const std::string queries[] = {"/products?sort=random()", "/products?limit=1000", "/products?limit=0", "/products?offset=-1",
                                 "/products?in_stock=yes", "/stock?ids=", "/stock?ids=,,"};
  for (const auto& query : queries) {
    SCOPED_TRACE(query);
    EXPECT_EQ(api().get(kShop + query, std::nullopt).status, 422);
  }
  std::string many;
  // Builds 101 distinct ids, p0 to p100, with a comma after the last one too.
  for (int i = 0; i < 101; ++i) many += "p" + std::to_string(i) + ",";
  EXPECT_EQ(api().get(kShop + "/stock?ids=" + many, std::nullopt).status, 422);
}

// Sends cart requests with no user, so the token header alone picks the cart. It keeps a reference
// to the client, which must outlive it, and its own copy of the token.
class Shopper {
 public:
  Shopper(ApiClient& api, std::string token) : api_(api), token_(std::move(token)) {}
  // The path is appended to "/cart", so an empty one addresses the cart itself. The reply comes
  // back unchecked, which lets tests use it for refusals too.
  Reply send(const std::string& method, const std::string& path, const std::optional<nlohmann::json>& body = std::nullopt) {
    return api_.send(method, kShop + "/cart" + path, std::nullopt, body, {{"X-Cart-Token", token_}});
  }
  Reply add(const std::string& product, int quantity) {
    return send("POST", "/items", nlohmann::json{{"product_id", product}, {"quantity", quantity}});
  }
  const std::string& token() const { return token_; }

 private:
  ApiClient& api_;
  std::string token_;
};

// A function that returns a value can't use ASSERT, so a failed creation is recorded and the code
// runs on; a reply without a token then throws when the null is converted to a string.
Shopper new_shopper(ApiClient& api) {
  Reply created = api.send("POST", kShop + "/cart", std::nullopt);
  EXPECT_EQ(created.status, 201) << created.body;
  std::string token = created.json()["token"];
  // Each base64url character carries 6 bits: 22 give 132, while 21 would give only 126.
  EXPECT_GE(token.size(), 22u);  // 128 bits or more in base64url
  return Shopper(api, token);
}

TEST_F(PublicStorefrontTest, AddsSumUpToTheCapAndAPriceRaiseShows) {
  Shopper shopper = new_shopper(api());
  Reply first = shopper.add(kDriver, 2);
  ASSERT_EQ(first.status, 200) << first.body;
  // Adding the same product again raises its line's quantity, 2 + 3 = 5, and opens no second line.
  Reply summed = shopper.add(kDriver, 3);
  ASSERT_EQ(summed.status, 200) << summed.body;
  EXPECT_EQ(summed.json()["lines"][0]["quantity"], 5);
  EXPECT_EQ(summed.json()["item_count"], 5);
  EXPECT_EQ(summed.json()["lines"][0]["issues"], nlohmann::json::array());
  ASSERT_EQ(api().send("PUT", kAdminSite + "/products/" + kDriver, sample::kOwnerId, nlohmann::json{{"price_override", "999.00"}}).status, 200);
  // A plain read reports the raise and already charges the new price: 5 x 999.00 = 4995.
  Reply raised = shopper.send("GET", "");
  EXPECT_EQ(raised.json()["lines"][0]["issues"], nlohmann::json({"price_changed"}));
  EXPECT_EQ(raised.json()["lines"][0]["unit_price"], 999.0);
  EXPECT_EQ(raised.json()["subtotal"], 4995.0);
  // 5 + 999 would be 1004, so the line stops at 999. That is still more than the 36 in stock,
  // hence the remaining issue.
  Reply capped = shopper.add(kDriver, 999);
  EXPECT_EQ(capped.json()["lines"][0]["quantity"], 999);
  // Adding takes the price again.
  EXPECT_EQ(capped.json()["lines"][0]["issues"], nlohmann::json({"insufficient_stock"}));
  EXPECT_EQ(capped.json()["lines"][0]["available_quantity"], 36);
  // A sum over the cap is cut, but a single request above 999 is refused.
  EXPECT_EQ(shopper.add(kDriver, 1000).status, 422);
}

TEST_F(PublicStorefrontTest, UnknownProductsLinesAndCartsAnswer404AndChangeNothing) {
  Shopper shopper = new_shopper(api());
  // With a valid cart holding one line, the 404s that follow come from the product or line, not
  // from the cart.
  ASSERT_EQ(shopper.add(kDriver, 1).status, 200);
  EXPECT_EQ(shopper.add(sample::kNorthwindFrameId, 1).status, 404);  // another workspace's product
  EXPECT_EQ(shopper.add("no-such-product", 1).status, 404);
  EXPECT_EQ(shopper.send("PUT", "/items/no-such-product", nlohmann::json{{"quantity", 2}}).status, 404);
  EXPECT_EQ(shopper.send("DELETE", "/items/no-such-product").status, 404);
  EXPECT_EQ(shopper.send("GET", "").json()["lines"].size(), 1u);
  // An unknown or empty token gets 404, not a fresh cart.
  EXPECT_EQ(Shopper(api(), "not-a-token").send("GET", "").status, 404);
  EXPECT_EQ(Shopper(api(), "").send("GET", "").status, 404);
  ASSERT_EQ(api().send("PUT", kAdminSite + "/products/" + kDriver, sample::kOwnerId, nlohmann::json{{"published", false}}).status, 200);
  // Hiding a product keeps the line already in the cart and marks it.
  EXPECT_EQ(shopper.send("GET", "").json()["lines"][0]["issues"], nlohmann::json({"unavailable"}));
}

TEST_F(PublicStorefrontTest, AnExpiredCartIsGone) {
  Shopper shopper = new_shopper(api());
  ASSERT_EQ(shopper.add(kDriver, 1).status, 200);
  // Ends the cart's life without waiting. The check on "expired" proves the token matched a cart,
  // so the 404s below are due to expiry.
  ASSERT_EQ(api().control("POST", "storefront-carts/expire", nlohmann::json{{"token", shopper.token()}}).json()["expired"], true);
  EXPECT_EQ(shopper.send("GET", "").status, 404);
  // Adding neither revives the expired cart nor starts another under its token.
  EXPECT_EQ(shopper.add(kDriver, 1).status, 404);
}

TEST_F(PublicStorefrontTest, AnEmptyCartLivesAnHourAndOneWithLinesAWeek) {
  // timegm reads the parsed time as UTC, where mktime would shift it by the local zone. The
  // tolerance of 0.1 hours used below is six minutes.
  auto hours_left = [](const Reply& reply) {
    std::tm at{};
    strptime(reply.json()["expires_at"].get<std::string>().c_str(), "%Y-%m-%dT%H:%M:%S", &at);
    return static_cast<double>(timegm(&at) - std::time(nullptr)) / 3600.0;
  };
  Reply created = api().send("POST", kShop + "/cart", std::nullopt);
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_NEAR(hours_left(created), 1, 0.1);
  // Built by hand, not with new_shopper, because the test also needs expires_at from the creation
  // reply.
  Shopper shopper(api(), created.json()["token"]);
  Reply filled = shopper.add(kDriver, 1);
  EXPECT_NEAR(hours_left(filled), 7 * 24, 0.1);
  // Clearing shortens the life again, from 168 hours to one.
  Reply emptied = shopper.send("POST", "/clear");
  EXPECT_NEAR(hours_left(emptied), 1, 0.1);
}

TEST_F(PublicStorefrontTest, OneAddressStartsABoundedNumberOfCarts) {
  int started = 0;
  std::string first_token;
  Reply refused;
  // The bound ends the loop even if no request is refused; the 429 check then fails on the
  // untouched reply.
  for (int attempt = 0; attempt < 100; ++attempt) {
    Reply reply = api().send("POST", kShop + "/cart", std::nullopt);
    if (reply.status != 201) {
      refused = reply;
      break;
    }
    if (first_token.empty()) first_token = reply.json()["token"];
    ++started;
  }
  EXPECT_LE(started, 30);
  ASSERT_EQ(refused.status, 429) << refused.body;
  // stoi needs a number of seconds here and throws if the header is missing or holds a date.
  int retry_after = std::stoi(refused.header("Retry-After"));
  EXPECT_GE(retry_after, 1);
  EXPECT_LE(retry_after, 600);
  // The carts already started still work.
  EXPECT_EQ(Shopper(api(), first_token).add(kDriver, 1).status, 200);
}

TEST_F(PublicStorefrontTest, ACartBelongsToItsSite) {
  Shopper shopper = new_shopper(api());
  // The second site must be live first, or its 404 would only show that drafts don't answer.
  // Dividing by 100 accepts any 2xx status.
  Reply live = api().send("POST", std::string("/api/v1/sites/") + sample::kDraftSiteId + "/status", sample::kOwnerId,
                           nlohmann::json{{"status", "live"}});
  ASSERT_EQ(live.status / 100, 2) << live.body;
  Reply other = api().get("/api/v1/public/harbor-goods/sites/harbor-outlet/cart", std::nullopt, {{"X-Cart-Token", shopper.token()}});
  EXPECT_EQ(other.status, 404) << other.body;
}

TEST_F(PublicStorefrontTest, TheDemoPhotosAreServedWithTheirSizingQuery) {
  Reply photo = api().get("/cdn/demo/driver.svg?auto=format&fit=crop&q=80&w=400", std::nullopt);
  ASSERT_EQ(photo.status, 200);
  EXPECT_EQ(photo.header("Content-Type"), "image/svg+xml");
  EXPECT_NE(photo.body.find("<svg"), std::string::npos);
  EXPECT_EQ(api().get("/cdn/demo/reel.svg", std::nullopt).status, 404);  // the reel is shown with the light's photo
  // %2F is an encoded slash, so the name decodes to a path one folder up.
  EXPECT_EQ(api().get("/cdn/demo/..%2Fsecret.svg", std::nullopt).status, 404);
}

TEST_F(PublicStorefrontTest, TheFontStylesheetNamesFilesItServes) {
  Reply css = api().get("/fonts/css2?family=Playfair+Display:wght@400;500;600;700;800&family=Poppins:wght@400;700&display=swap",
                        std::nullopt);
  ASSERT_EQ(css.status, 200) << css.body;
  // The five weights asked for come back as one face with the range 400 to 800, while Poppins has
  // a file per weight.
  EXPECT_NE(css.body.find("font-family: 'Playfair Display';\n  font-style: normal;\n  font-weight: 400 800;"), std::string::npos) << css.body;
  EXPECT_NE(css.body.find("url(/fonts/files/poppins-latin-700-normal.woff2)"), std::string::npos) << css.body;
  Reply font = api().get("/fonts/files/playfair-display-latin-wght-normal.woff2", std::nullopt);
  ASSERT_EQ(font.status, 200);
  // WOFF2 files begin with these four bytes, so an error page sent with status 200 would fail
  // here.
  EXPECT_EQ(font.body.substr(0, 4), "wOF2");
  // Browsers load fonts under CORS rules, so pages from another origin need this header.
  EXPECT_EQ(font.header("Access-Control-Allow-Origin"), "*");
  for (const char* refused : {"/fonts/files/poppins-latin-750-normal.woff2", "/fonts/files/inter-latin-wght-normal.woff2",
                              "/fonts/files/..%2F..%2Fpackage.woff2"})
    EXPECT_EQ(api().get(refused, std::nullopt).status, 404) << refused;
  // An unknown family in the stylesheet query is a bad request, unlike a missing font file, which
  // is 404.
  EXPECT_EQ(api().get("/fonts/css2?family=Comic+Sans:wght@400", std::nullopt).status, 422);
}

}  // namespace
}  // namespace qmh::service::testing
