/*
 * Fills the sample workspace with two sites, two collections on the live one, and the activity
 * entries that tell how the sites came to be. The site builders return whole sites as JSON, which
 * seed_commerce inserts before the collections and entries that name them by id. The history comes
 * from a constant table and must agree by hand with the statuses, times and versions in the
 * builders.
 */
#include "rest/commerce/sample_commerce.h"

#include <nlohmann/json.hpp>

#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/commerce/site_store.h"
#include "rest/inventory/sample_inventory.h"

namespace qmh::service::sample {
namespace {

// Version 3 matches this site's three entries in kSiteHistory: create, status change and update.
// created_at is the instant 1781274000 of the first and updated_at the instant 1789981800 of the
// last, so a change to either place needs the other.
nlohmann::json live_site() {
  return {{"id", kLiveSiteId},
          {"name", "Harbor Tools"},
          {"slug", kLiveSiteSlug},
          {"status", "live"},
          {"template_code", "classic"},
          {"logo_url", nullptr},
          {"currency", "USD"},
          {"locale", "en-US"},
          {"timezone", "America/New_York"},
          {"contact_email", "shop@harborgoods.example"},
          {"contact_phone", "+1 207 555-0100"},
          {"contact_address", "12 Wharf St\nPortland, ME"},
          {"legal_pages",
           {{"terms", "Orders are confirmed once payment clears."},
            {"privacy", "We use your details only to fulfil your orders."},
            {"returns", "Unused items may be returned within 30 days."}}},
          {"theme", {{"preset", "classic"}, {"primary", "#16875e"}, {"radius", "md"}, {"header", "sticky"}}},
          {"catalog_config", {{"categories", {kPowerToolsCategoryId}}, {"priceList", "retail"}}},
          {"stock_rules", nlohmann::json::object()},
          {"pages", nlohmann::json::array()},
          {"navigation", nlohmann::json::object()},
          {"cloned_from_site_id", nullptr},
          {"row_version", 3},
          {"created_at", "2026-06-12T14:20:00.000Z"},
          {"updated_at", "2026-09-21T09:10:00.000Z"}};
}

// Never written since its creation: version 1, equal times, and a single create entry in
// kSiteHistory at the same instant, 1789749900. Its catalog_config names no categories, unlike the
// live site's.
nlohmann::json draft_site() {
  return {{"id", kDraftSiteId},
          {"name", "Harbor Outlet"},
          {"slug", "harbor-outlet"},
          {"status", "draft"},
          {"template_code", "flash"},
          {"logo_url", nullptr},
          {"currency", "USD"},
          {"locale", "en-US"},
          {"timezone", "America/New_York"},
          {"contact_email", "outlet@harborgoods.example"},
          {"contact_phone", nullptr},
          {"contact_address", "12 Wharf St\nPortland, ME"},
          {"legal_pages", {{"terms", "Clearance items are final sale."}}},
          {"theme", {{"preset", "flash"}, {"primary", "#d88900"}, {"radius", "md"}, {"header", "campaign"}}},
          {"catalog_config", {{"priceList", "clearance"}}},
          {"stock_rules", nlohmann::json::object()},
          {"pages", nlohmann::json::array()},
          {"navigation", nlohmann::json::object()},
          {"cloned_from_site_id", nullptr},
          {"row_version", 1},
          {"created_at", "2026-09-18T16:45:00.000Z"},
          {"updated_at", "2026-09-18T16:45:00.000Z"}};
}

struct SampleSiteEntry {
  const char* site_id;
  const char* label;
  const char* action;
  // JSON text with a before and an after object. seed_commerce parses it unguarded, so a malformed
  // literal throws and stops the seeding.
  const char* diff;
  std::int64_t at;  // seconds since the epoch, UTC
};

// Kept in rising order of time across both sites, since seed_commerce appends the entries in table
// order.
const SampleSiteEntry kSiteHistory[] = {
    {kLiveSiteId, "Harbor Tools", "create",
     R"({"before":{},"after":{"name":"Harbor Tools","slug":"harbor-tools","template_code":"classic","status":"draft"}})",
     1781274000},
    {kLiveSiteId, "Harbor Tools", "status_change", R"({"before":{"status":"draft"},"after":{"status":"live"}})",
     1781960700},
    {kDraftSiteId, "Harbor Outlet", "create",
     R"({"before":{},"after":{"name":"Harbor Outlet","slug":"harbor-outlet","template_code":"flash","status":"draft"}})",
     1789749900},
    {kLiveSiteId, "Harbor Tools", "update",
     R"({"before":{"contact_phone":null,"legal_pages":{}},"after":{"contact_phone":"+1 207 555-0100","legal_pages":{"terms":"…"}}})",
     1789981800},
};
// Ties the table to the count in the header: an entry added without raising
// kHarborSiteActivityCount stops the build.
static_assert(sizeof(kSiteHistory) / sizeof(kSiteHistory[0]) == kHarborSiteActivityCount);

// One collection of each kind on the live site.
void seed_collections(SQLite::Database& db) {
  // The same instant as the live site's updated_at; it serves as both times of both collections.
  const char* at = "2026-09-21T09:10:00.000Z";
  // The values run row by row: id, site, the row's own JSON, then the two times. The manual row
  // holds its ids in product_ids with rules '{}'; the rules row holds '[]' and its rules. Columns
  // not named here, such as published and max_products, take the table's defaults.
  execute(db,
          "INSERT INTO site_collections (id, site_id, slug, title, description, kind, product_ids, rules, sort, position, "
          "created_at, updated_at) VALUES (?, ?, 'staff-picks', 'Staff picks', 'What our counter team reaches for.', 'manual', ?, "
          "'{}', 'manual', 0, ?, ?), (?, ?, 'power-in-stock', 'Power tools in stock', NULL, 'rules', '[]', ?, 'price_asc', 1, ?, ?)",
          kManualCollectionId, kLiveSiteId, nlohmann::json::array({kImpactDriverId}).dump(), at, at, kRulesCollectionId,
          kLiveSiteId, nlohmann::json({{"category_ids", {kPowerToolsCategoryId}}, {"in_stock_only", true}}).dump(), at, at);
}

}  // namespace

// The two unnamed parameters are the current time and the sample size; neither changes what is
// seeded, so each run gives the same sites and times.
void seed_commerce(SQLite::Database& db, std::int64_t, SampleSize) {
  insert_site(db, kHarborWorkspaceId, live_site());
  insert_site(db, kHarborWorkspaceId, draft_site());
  seed_collections(db);
  for (const auto& entry : kSiteHistory)
    append_activity(db, kHarborWorkspaceId, {kAdminId, "Adam Admin"},
                    {"Site", entry.site_id, entry.label, entry.action, nlohmann::json::parse(entry.diff)},
                    entry.at);
}

}  // namespace qmh::service::sample
