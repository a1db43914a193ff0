// Storefront sites: the samples, creates with their slug rule, updates by
// row_version that skip an unchanged body, clones, the status machine,
// deletes freeing the slug, the activity each change leaves, what each site
// sells, who may write, and the workspace boundary.
#include <algorithm>

#include "rest/commerce/sample_commerce.h"
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using SitesTest = StandInTest;

const std::string kSites = "/api/v1/sites";
const std::string kLive = kSites + "/" + sample::kLiveSiteId;
const std::string kDraft = kSites + "/" + sample::kDraftSiteId;
// For the user who belongs to two workspaces: this header selects Northwind, where the sample has
// no sites.
const httplib::Headers kNorthwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};

// A complete body without a slug, so the service derives one from the name. Tests that need a bad
// value replace one field of it.
nlohmann::json new_site_body(const std::string& name) {
  return {{"name", name}, {"template_code", "boutique"}, {"currency", "EUR"}, {"locale", "es-ES"},
          {"timezone", "Europe/Madrid"}, {"contact_email", "hola@example.com"},
          {"theme", {{"preset", "boutique"}}}};
}

// For tests that need a site to exist first. It uses EXPECT because the ASSERT macros return
// without a value and so do not compile in a function that returns one; after a failed create the
// caller goes on with the error body.
nlohmann::json created(const nlohmann::json& body) {
  Reply reply = StandInTest::api().send("POST", kSites, sample::kOwnerId, body);
  EXPECT_EQ(reply.status, 201) << reply.body;
  return reply.json();
}

// Returns the newest entry first, so index 0 is the change a test has just made. Reading as the
// read-only member also shows that the log is open to that role.
nlohmann::json site_activity(const std::string& id) {
  Reply reply = StandInTest::api().get("/api/v1/activity-log?entity_type=Site&entity_id=" + id, sample::kReadOnlyId);
  EXPECT_EQ(reply.status, 200) << reply.body;
  return reply.json();
}

TEST_F(SitesTest, MembersReadTheSampleSitesNewestFirst) {
  Reply reply = api().get(kSites, sample::kReadOnlyId);
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto sites = reply.json();
  ASSERT_EQ(sites["total"], 2);
  // The order matters beyond this test: with the draft at index 0 and the live site at 1, the
  // clone test picks its source by index.
  EXPECT_EQ(sites["items"][0]["id"], sample::kDraftSiteId);
  EXPECT_EQ(sites["items"][0]["status"], "draft");
  EXPECT_EQ(sites["items"][1]["slug"], sample::kLiveSiteSlug);
  EXPECT_EQ(sites["items"][1]["legal_pages"].size(), 3u);
  EXPECT_TRUE(sites["items"][1]["pages"].is_array());
  // The live site starts with three entries and at version 3, the figures the update tests below
  // build on.
  EXPECT_EQ(site_activity(sample::kLiveSiteId).size(), 3u);
  EXPECT_EQ(api().get(kSites, sample::kTwoWorkspacesId, kNorthwind).json()["total"], 0);
}

TEST_F(SitesTest, ACreateIsADraftAtVersionOneWithItsSlugFromTheName) {
  auto site = created(new_site_body("  Ñandú Shop!! "));
  // Spaces at both ends are cut from the name, but its accents and marks stay.
  EXPECT_EQ(site["name"], "Ñandú Shop!!");
  // Site slugs keep ASCII letters only and do not fold accents as the collections do. The Ñ falls
  // away, "and" stays, the ú and the space become one hyphen, and the closing marks leave nothing:
  // and-shop.
  EXPECT_EQ(site["slug"], "and-shop");
  EXPECT_EQ(site["status"], "draft");
  EXPECT_EQ(site["row_version"], 1);
  EXPECT_EQ(site["theme"], nlohmann::json({{"preset", "boutique"}}));
  EXPECT_TRUE(site["contact_phone"].is_null());
  auto log = site_activity(site["id"]);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]["action"], "create");
  EXPECT_EQ(log[0]["diff"]["after"]["template_code"], "boutique");

  // A different name that leads to the same slug. The conflict names the slug, so a client can
  // show which address is taken.
  Reply taken = api().send("POST", kSites, sample::kOwnerId, new_site_body("And shop"));
  ASSERT_EQ(taken.status, 409) << taken.body;
  EXPECT_EQ(taken.json()["details"]["slug"], "and-shop");
}

TEST_F(SitesTest, RefusedWritesChangeNothing) {
  struct Case {
    const char* title;
    std::string method;
    std::string path;
    std::string user;
    nlohmann::json body;
    int status;
  };
  // Changes one field of a valid body, so a 422 can only be about that field.
  auto body_with = [](const char* field, nlohmann::json value) {
    auto body = new_site_body("Refused");
    body[field] = std::move(value);
    return body;
  };
  const Case cases[] = {
      {"staff may not create", "POST", kSites, sample::kStaffId, new_site_body("Staff shop"), 403},
      {"staff may not update", "PUT", kLive, sample::kStaffId, {{"name", "Mine"}}, 403},
      {"staff may not change a status", "POST", kLive + "/status", sample::kStaffId, {{"status", "paused"}}, 403},
      {"a currency outside the set", "POST", kSites, sample::kOwnerId, body_with("currency", "JPY"), 422},
      {"a zone outside the set", "POST", kSites, sample::kOwnerId, body_with("timezone", "Mars/Base"), 422},
      {"an unknown template", "POST", kSites, sample::kOwnerId, body_with("template_code", "gallery"), 422},
      {"a slug with a double hyphen", "POST", kSites, sample::kOwnerId, body_with("slug", "brand--one"), 422},
      {"a theme that is no object", "POST", kSites, sample::kOwnerId, body_with("theme", "dark"), 422},
      {"a field that is not editable", "PUT", kLive, sample::kOwnerId, {{"status", "archived"}}, 422},
      {"a script address as logo", "PUT", kLive, sample::kOwnerId, {{"logo_url", "javascript:alert(1)"}}, 422},
      {"a stale version", "PUT", kLive, sample::kOwnerId, {{"name", "Renamed"}, {"row_version", 2}}, 409},
      {"a slug another site has", "PUT", kDraft, sample::kOwnerId, {{"slug", sample::kLiveSiteSlug}}, 409},
      {"draft to paused", "POST", kDraft + "/status", sample::kOwnerId, {{"status", "paused"}}, 409},
      {"another workspace's site", "PUT", kLive, sample::kTwoWorkspacesId, {{"name", "Theirs"}}, 404},
  };
  // Both snapshots are taken before the first attempt and compared whole afterwards. That also
  // catches a write which was refused but still raised a version or left an activity entry.
  auto before = api().get(kSites, sample::kReadOnlyId).json();
  auto log_before = site_activity(sample::kLiveSiteId);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // This case needs the other workspace's header; without it the user would not be asking from
    // outside. The title is a char pointer, so one side is made a std::string to compare the text
    // and not the addresses.
    httplib::Headers headers = c.title == std::string("another workspace's site") ? kNorthwind : httplib::Headers{};
    Reply reply = api().send(c.method, c.path, c.user, c.body, headers);
    EXPECT_EQ(reply.status, c.status) << reply.body;
  }
  EXPECT_EQ(api().get(kSites, sample::kReadOnlyId).json(), before);
  EXPECT_EQ(site_activity(sample::kLiveSiteId), log_before);
}

TEST_F(SitesTest, AStaleUpdateNamesBothVersions) {
  // The live site stands at version 3, so 1 is stale. Naming both numbers lets a client say how
  // far its copy is behind.
  Reply stale = api().send("PUT", kLive, sample::kAdminId, nlohmann::json{{"name", "Renamed"}, {"row_version", 1}});
  ASSERT_EQ(stale.status, 409) << stale.body;
  EXPECT_EQ(stale.json()["details"]["current_version"], 3);
  EXPECT_EQ(stale.json()["details"]["expected_version"], 1);
}

TEST_F(SitesTest, AnUpdateTakesOnlyWhatChangedAndKeepsTheVersionWhenNothingDid) {
  // The values sent are those already stored. Such a save succeeds but keeps version 3 and adds no
  // entry, so pressing save twice does not make other editors' copies stale.
  Reply same = api().send("PUT", kLive, sample::kAdminId,
                          nlohmann::json{{"name", "Harbor Tools"}, {"currency", "USD"}, {"row_version", 3}});
  ASSERT_EQ(same.status, 200) << same.body;
  EXPECT_EQ(same.json()["row_version"], 3);
  EXPECT_EQ(site_activity(sample::kLiveSiteId).size(), 3u);

  // Phone and theme differ from what is stored, the name does not. Two changed fields in one
  // request still raise the version by one, from 3 to 4.
  Reply changed = api().send("PUT", kLive, sample::kAdminId,
                             nlohmann::json{{"contact_phone", "+1 207 555-0199"}, {"theme", {{"preset", "bold"}}},
                                            {"name", "Harbor Tools"}, {"row_version", 3}});
  ASSERT_EQ(changed.status, 200) << changed.body;
  EXPECT_EQ(changed.json()["row_version"], 4);
  EXPECT_EQ(changed.json()["theme"], nlohmann::json({{"preset", "bold"}}));
  auto entry = site_activity(sample::kLiveSiteId)[0];
  EXPECT_EQ(entry["action"], "update");
  EXPECT_EQ(entry["diff"]["before"]["contact_phone"], "+1 207 555-0100");
  EXPECT_EQ(entry["diff"]["after"]["contact_phone"], "+1 207 555-0199");
  // The name was sent but had not changed, so the entry must not list it as if it had.
  EXPECT_FALSE(entry["diff"]["after"].contains("name"));
}

// 30 pages of 20 text sections of 20,000 characters: the designer's limits, about 12 MB.
nlohmann::json design_at_the_limits() {
  nlohmann::json pages = nlohmann::json::array();
  for (int p = 0; p < 30; ++p) {
    nlohmann::json sections = nlohmann::json::array();
    // The section ids run from text-0 to text-19 and start over on the next page, so they are
    // unique within a page and not across the site.
    for (int s = 0; s < 20; ++s)
      sections.push_back({{"id", "text-" + std::to_string(s)}, {"type", "rich_text"},
                          {"body", std::string(20000, static_cast<char>('a' + s % 26))}, {"align", "left"}});
    // The first page is the home page and has an empty slug; the others are page-1 to page-29. The
    // sections are moved, which saves copying about 400,000 characters a page.
    pages.push_back({{"id", "page-" + std::to_string(p)}, {"slug", p == 0 ? "" : "page-" + std::to_string(p)},
                     {"title", "Page " + std::to_string(p)}, {"kind", p == 0 ? "home" : "standard"},
                     {"sections", std::move(sections)}});
  }
  return pages;
}

TEST_F(SitesTest, ADesignAtTheDesignersLimitsIsStoredAsSent) {
  auto pages = design_at_the_limits();
  nlohmann::json body = {{"pages", pages}, {"row_version", 3}};
  // Guards the test itself: 30 × 20 × 20,000 characters are 12,000,000 before any JSON around
  // them. If the design shrank, the save below would no longer show that a body of this size is
  // accepted.
  ASSERT_GT(body.dump().size(), 12u * 1000 * 1000);
  Reply saved = api().send("PUT", kLive, sample::kAdminId, body);
  // A failure prints the first 300 characters, since the body may run to megabytes.
  ASSERT_EQ(saved.status, 200) << saved.body.substr(0, 300);
  EXPECT_EQ(saved.json()["row_version"], 4);
  Reply read = api().get(kSites, sample::kReadOnlyId);
  ASSERT_EQ(read.status, 200) << read.body.substr(0, 300);
  // Copied out of the parsed answer, which is a temporary: the iterators below need a list that
  // outlives this statement.
  auto items = read.json()["items"];
  // Looked up by its id, so the check does not depend on where the site stands in the list.
  auto live = std::find_if(items.begin(), items.end(), [](const auto& site) { return site["id"] == sample::kLiveSiteId; });
  ASSERT_NE(live, items.end());
  EXPECT_EQ((*live)["pages"], pages);
}

TEST_F(SitesTest, ACloneIsADraftCopyThatNamesItsSource) {
  // Read before the clone is made. The clone becomes the newest site, which would push the live
  // one from index 1 to 2.
  auto source = api().get(kSites, sample::kOwnerId).json()["items"][1];
  Reply reply = api().send("POST", kLive + "/clone", sample::kOwnerId, nlohmann::json{{"name", "Harbor Tools copy"}});
  ASSERT_EQ(reply.status, 201) << reply.body;
  auto clone = reply.json();
  EXPECT_EQ(clone["slug"], "harbor-tools-copy");
  // The source is live, but its copy starts as a draft at version 1, so cloning does not put a
  // second shop on sale.
  EXPECT_EQ(clone["status"], "draft");
  EXPECT_EQ(clone["row_version"], 1);
  EXPECT_EQ(clone["cloned_from_site_id"], sample::kLiveSiteId);
  for (const char* copied : {"template_code", "currency", "legal_pages", "theme", "catalog_config", "contact_phone"})
    EXPECT_EQ(clone[copied], source[copied]) << copied;
  EXPECT_EQ(site_activity(clone["id"])[0]["diff"]["after"]["cloned_from_site_id"], sample::kLiveSiteId);
}

TEST_F(SitesTest, StatusesFollowTheMachine) {
  struct Step {
    const char* to;
    int status;
    int version;
  };
  // The steps build on one another, starting from a draft. Setting live twice is accepted and is
  // no change. From archived the way to live is refused, while the way back to draft is open.
  const Step steps[] = {{"live", 200, 2}, {"live", 200, 2}, {"paused", 200, 3}, {"archived", 200, 4},
                        {"live", 409, 4}, {"draft", 200, 5}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.to);
    Reply reply = api().send("POST", kDraft + "/status", sample::kAdminId, nlohmann::json{{"status", step.to}});
    // Asserted, because after a wrong answer the later steps would start from a different status
    // than the table assumes.
    ASSERT_EQ(reply.status, step.status) << reply.body;
    if (step.status == 409) {
      EXPECT_EQ(reply.json()["details"]["from"], "archived");
      EXPECT_EQ(reply.json()["details"]["to"], "live");
    }
  }
  auto log = site_activity(sample::kDraftSiteId);
  // The four moves that changed the status, live, paused, archived and draft, add to the one entry
  // the sample site has. The repeated live and the refused one leave none.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0]["diff"]["before"]["status"], "archived");
  EXPECT_EQ(log[0]["diff"]["after"]["status"], "draft");
}

TEST_F(SitesTest, ADeleteFreesTheSlugAndDropsTheSitesProductSettings) {
  std::string setting = kLive + "/products/" + sample::kImpactDriverId;
  // Gives the site a price of its own before the delete, so that there is a setting which could be
  // left behind.
  ASSERT_EQ(api().send("PUT", setting, sample::kOwnerId, nlohmann::json{{"price_override", 150}}).status, 200);
  ASSERT_EQ(api().send("DELETE", kLive, sample::kOwnerId).status, 204);
  EXPECT_EQ(api().get(kLive + "/products", sample::kOwnerId).status, 404);
  // The log outlives the site, and the entry of the delete keeps its last state under before.
  EXPECT_EQ(site_activity(sample::kLiveSiteId)[0]["diff"]["before"]["name"], "Harbor Tools");
  auto body = new_site_body("Harbor Tools");
  // The same name gives the same slug, which succeeds only if the deleted site no longer holds it.
  // The count of 0 below shows that the new site did not take over the old price.
  auto again = created(body);
  EXPECT_EQ(again["slug"], sample::kLiveSiteSlug);
  EXPECT_EQ(api().get(kSites + "/" + again["id"].get<std::string>() + "/products/summary", sample::kOwnerId)
                .json()["price_override_count"],
            0);
}

// The query is appended as it is given, so callers have to percent-encode it themselves.
nlohmann::json product_on(const std::string& site, const std::string& query) {
  Reply reply = StandInTest::api().get(site + "/products?" + query, sample::kReadOnlyId);
  EXPECT_EQ(reply.status, 200) << reply.body;
  return reply.json();
}

TEST_F(SitesTest, ASiteSellsTheWorkspaceCatalogueByItsOwnRules) {
  auto power = product_on(kLive, "q=impact");
  ASSERT_EQ(power["total"], 1);
  auto driver = power["items"][0];
  EXPECT_EQ(driver["id"], sample::kImpactDriverId);
  EXPECT_TRUE(driver["category_visible"].get<bool>());
  EXPECT_TRUE(driver["published"].get<bool>());
  EXPECT_EQ(driver["quantity"], 36);
  EXPECT_EQ(driver["availability"], "in_stock");
  // A null version means that the site has no settings of its own for this product and shows the
  // workspace's values.
  EXPECT_TRUE(driver["row_version"].is_null());

  // %25 arrives as a percent sign, which as an SQL pattern would match everything. A total of 0
  // shows that the percent sign, the quote and the rest are searched for as plain text.
  EXPECT_EQ(product_on(kLive, "q=%25' OR 1=1 --")["total"], 0);
  auto hidden = product_on(kLive, "published=false&limit=200");
  // The site shows the power tools category alone. What it does not publish must therefore lie
  // outside that category, as long as no product has settings of its own.
  for (const auto& product : hidden["items"]) EXPECT_NE(product["category_id"], sample::kPowerToolsCategoryId);
  auto summary = api().get(kLive + "/products/summary", sample::kReadOnlyId).json();
  EXPECT_EQ(summary["visible_category_count"], 1);
  // Published and unpublished products add up to the catalogue, so a product is neither lost nor
  // counted twice between the two lists.
  EXPECT_EQ(summary["published_count"].get<int>() + hidden["total"].get<int>(), summary["catalog_count"].get<int>());
  EXPECT_EQ(api().get(kLive + "/products?sort=price;DROP", sample::kReadOnlyId).status, 422);
}

TEST_F(SitesTest, ProductSettingsCarryTheirOwnVersion) {
  std::string setting = kLive + "/products/" + sample::kImpactDriverId;
  // One price goes in as text and one as a number, and both come back as numbers. No row_version
  // is sent, since there is no settings row yet; this request creates it at version 1.
  Reply first = api().send("PUT", setting, sample::kOwnerId,
                           nlohmann::json{{"price_override", "150.00"}, {"compare_at_price", 199.99}, {"published", false}});
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(first.json()["effective_price"], 150);
  EXPECT_EQ(first.json()["compare_at_price"], 199.99);
  EXPECT_FALSE(first.json()["published"].get<bool>());
  EXPECT_EQ(first.json()["row_version"], 1);

  // The version sent is higher than the stored 1 and is refused all the same: the two must be
  // equal, and newer does not win.
  Reply stale = api().send("PUT", setting, sample::kOwnerId, nlohmann::json{{"published", true}, {"row_version", 7}});
  ASSERT_EQ(stale.status, 409) << stale.body;
  EXPECT_EQ(stale.json()["details"]["current_version"], 1);
  EXPECT_EQ(api().send("PUT", setting, sample::kStaffId, nlohmann::json{{"published", true}}).status, 403);

  auto summary = api().get(kLive + "/products/summary", sample::kReadOnlyId).json();
  // The first figure counts products with settings, the second those among them with a price. One
  // product has both here.
  EXPECT_EQ(summary["override_count"], 1);
  EXPECT_EQ(summary["price_override_count"], 1);
  ASSERT_EQ(api().send("DELETE", setting, sample::kOwnerId).status, 204);
  // Deleting the setting takes the product back to the workspace's values, which shows as a null
  // version.
  EXPECT_TRUE(product_on(kLive, "q=impact")["items"][0]["row_version"].is_null());

  Reply bulk = api().send("POST", kLive + "/products/bulk", sample::kOwnerId,
                          nlohmann::json{{"category_id", sample::kPowerToolsCategoryId}, {"published", false}});
  ASSERT_EQ(bulk.status, 200) << bulk.body;
  EXPECT_GT(bulk.json()["override_count"].get<int>(), 0);
  // The only visible category has just been unpublished as a whole, so nothing is left on sale.
  EXPECT_EQ(product_on(kLive, "published=true")["total"], 0);
  Reply cleared = api().send("POST", kLive + "/products/bulk", sample::kOwnerId,
                             nlohmann::json{{"category_id", sample::kPowerToolsCategoryId}, {"clear_override", true}});
  // Clearing removes the settings rows instead of writing published back as true, so the count
  // drops to 0.
  EXPECT_EQ(cleared.json()["override_count"], 0);
  // An unknown product id refuses the bulk request and is not skipped in silence.
  Reply unknown = api().send("POST", kLive + "/products/bulk", sample::kOwnerId,
                             nlohmann::json{{"product_ids", {"not-a-product"}}, {"published", true}});
  EXPECT_EQ(unknown.status, 422) << unknown.body;
}

TEST_F(SitesTest, TheCatalogueReadsTheWholeActiveCatalogueWithoutQuery) {
  auto all = api().get("/api/v1/products", sample::kReadOnlyId).json();
  auto paged = api().get("/api/v1/products?limit=2", sample::kReadOnlyId).json();
  // Without a limit the list must be complete, so its length is compared with total. The request
  // with limit=2 shows that paging still works when asked for.
  EXPECT_EQ(all["items"].size(), all["total"].get<std::size_t>());
  EXPECT_EQ(paged["items"].size(), 2u);
  EXPECT_EQ(all["items"][0]["status"], "ACTIVE");
  EXPECT_TRUE(all["items"][0].contains("sales_description"));
}

}  // namespace
}  // namespace qmh::service::testing
