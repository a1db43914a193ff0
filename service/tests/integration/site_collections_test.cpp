// A site's collections: addresses from titles, the cap of 50, the editor's
// checks, what each holds and its preview, versions, roles, and a deleted
// site taking its collections along.
#include "rest/commerce/sample_commerce.h"
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using SiteCollectionsTest = StandInTest;

const std::string kLive = std::string("/api/v1/sites/") + sample::kLiveSiteId;
// Built from kLive, so it has to stay below it: constants of one file are initialized in the order
// they are written.
const std::string kCollections = kLive + "/collections";

// A body the service accepts as it stands. The tests vary its title or a single field, so a
// refusal can be traced to that change.
nlohmann::json in_stock(const std::string& title) {
  return {{"title", title}, {"kind", "rules"}, {"rules", {{"in_stock_only", true}}}, {"sort", "name"}};
}

// The slug folds ñ to n, so "Ofertas de Año" and "Ofertas de Ano" both become ofertas-de-ano. The
// second is refused with the slug in its details instead of getting a number appended. Position 2
// follows from counting at zero: the sample site already holds two collections.
TEST_F(SiteCollectionsTest, AnAddressComesFromTheTitleAndIsUniqueInTheSite) {
  Reply created = api().send("POST", kCollections, sample::kOwnerId, in_stock("Ofertas de Año"));
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(created.json()["slug"], "ofertas-de-ano");
  EXPECT_EQ(created.json()["position"], 2);
  EXPECT_EQ(created.json()["rules"], nlohmann::json({{"in_stock_only", true}}));
  Reply taken = api().send("POST", kCollections, sample::kOwnerId, in_stock("Ofertas de Ano"));
  ASSERT_EQ(taken.status, 409) << taken.body;
  EXPECT_EQ(taken.json()["details"]["slug"], "ofertas-de-ano");
}

TEST_F(SiteCollectionsTest, RefusedBodiesStoreNothing) {
  struct Case {
    const char* title;
    nlohmann::json body;
    int status;
    const char* message;  // nullptr: any
  };
  // Copies the good body and replaces one field, which leaves that field as the only reason for a
  // refusal.
  auto with = [](const char* field, nlohmann::json value) {
    auto body = in_stock("Refused");
    body[field] = std::move(value);
    return body;
  };
  const Case cases[] = {
      {"a manual one without products", {{"title", "Empty"}, {"kind", "manual"}, {"product_ids", nlohmann::json::array()}, {"sort", "manual"}}, 422, "Pick at least one product."},
      {"rules without a condition", with("rules", nlohmann::json::object()), 422, "Add at least one condition."},
      {"rules in a hand-picked order", with("sort", "manual"), 422, "A rule-based collection cannot use a hand-picked order."},
      {"prices the wrong way round", with("rules", {{"price_min", "50"}, {"price_max", "20"}}), 422, "The lowest price cannot be above the highest."},
      {"an unknown sort", with("sort", "random()"), 422, nullptr},
      {"a product of another workspace", {{"title", "Foreign"}, {"kind", "manual"}, {"product_ids", {"not-ours"}}, {"sort", "manual"}}, 422, nullptr},
      {"201 picked products", {{"title", "Many"}, {"kind", "manual"}, {"product_ids", nlohmann::json(std::vector<std::string>(201, sample::kImpactDriverId))}, {"sort", "manual"}}, 422, nullptr},
      {"a title of symbols only", in_stock("!!!"), 422, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Reply reply = api().send("POST", kCollections, sample::kOwnerId, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    // The exact text is compared where the case names one. Where it is null, the status alone
    // decides and the wording is free.
    if (c.message) EXPECT_EQ(reply.json()["message"], c.message);
  }
  // The body is valid, so the role is what gets it refused.
  EXPECT_EQ(api().send("POST", kCollections, sample::kStaffId, in_stock("Staff")).status, 403);
  // Still the two collections of the sample: neither the bad bodies nor the staff member's attempt
  // left a row behind.
  EXPECT_EQ(api().get(kCollections, sample::kOwnerId).json().size(), 2u);
}

TEST_F(SiteCollectionsTest, TheFiftyFirstIsRefused) {
  // The sample brings two, so 48 more, C3 to C50, fill the site to its limit. The number in the
  // title keeps the slugs apart; otherwise the second create would already be a conflict.
  for (int i = 3; i <= 50; ++i) ASSERT_EQ(api().send("POST", kCollections, sample::kOwnerId, in_stock("C" + std::to_string(i))).status, 201);
  Reply refused = api().send("POST", kCollections, sample::kOwnerId, in_stock("One more"));
  ASSERT_EQ(refused.status, 409) << refused.body;
  EXPECT_EQ(refused.json()["details"]["collectionCap"], 50);
}

TEST_F(SiteCollectionsTest, APreviewCountsWhatTheCollectionHoldsAndAStaleUpdateChangesNothing) {
  nlohmann::json rules = {{"category_ids", {sample::kPowerToolsCategoryId}}};
  // Sent by a read-only member, since a preview stores nothing. sample_size limits the rows shown,
  // not product_count.
  Reply preview = api().send("POST", kCollections + "/preview", sample::kReadOnlyId, nlohmann::json{{"rules", rules}, {"sort", "price_desc"}, {"sample_size", 2}});
  ASSERT_EQ(preview.status, 200) << preview.body;
  EXPECT_LE(preview.json()["sample"].size(), 2u);
  Reply created = api().send("POST", kCollections, sample::kOwnerId, nlohmann::json{{"title", "Power"}, {"kind", "rules"}, {"rules", rules}, {"sort", "price_desc"}, {"max_products", 1}});
  ASSERT_EQ(created.status, 201) << created.body;
  // The preview counts what the rules match, while the collection stops at its max_products of 1.
  // Three matches would give 1, and none would give 0.
  EXPECT_EQ(created.json()["product_count"], std::min<int>(1, preview.json()["product_count"].get<int>()));
  std::string path = kCollections + "/" + created.json()["id"].get<std::string>();
  // A new collection starts at version 1, and this update raises it to 2. The next one sends 1
  // again, as an editor with an old copy would, and must not overwrite the new title.
  ASSERT_EQ(api().send("PUT", path, sample::kOwnerId, nlohmann::json{{"title", "Power tools"}, {"row_version", 1}}).status, 200);
  Reply stale = api().send("PUT", path, sample::kOwnerId, nlohmann::json{{"title", "Lost"}, {"row_version", 1}});
  ASSERT_EQ(stale.status, 409) << stale.body;
  EXPECT_EQ(stale.json()["details"]["current_version"], 2);
  // The body names no kind, so the service has to check the new sort against the stored one: this
  // collection is built by rules and cannot take a hand-picked order.
  EXPECT_EQ(api().send("PUT", path, sample::kOwnerId, nlohmann::json{{"sort", "manual"}}).status, 422);
}

TEST_F(SiteCollectionsTest, ADeletedSiteTakesItsCollectionsAlong) {
  ASSERT_EQ(api().send("DELETE", kLive, sample::kOwnerId).status, 204);
  EXPECT_EQ(api().get(kCollections, sample::kOwnerId).status, 404);
  // A member of the other workspace gets the same 404, so the answer does not tell a deleted site
  // from a foreign one.
  EXPECT_EQ(api().get(kCollections, sample::kTwoWorkspacesId, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}}).status, 404);
}

}  // namespace
}  // namespace qmh::service::testing
