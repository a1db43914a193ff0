/*
 * Writes site rows and guards the slug's uniqueness within a workspace. The two functions are
 * separate steps: insert_site does not look for a taken slug itself, so a caller runs
 * require_slug_free first. The site arrives as JSON, whose scalar members go to their own columns
 * while the nested ones are stored as JSON text.
 */
#include "rest/commerce/site_store.h"

#include <SQLiteCpp/Statement.h>

#include <optional>

#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

// An absent member and a null one both give no value, which suits the optional columns. A member
// of another type than text makes get throw.
std::optional<std::string> text_member(const nlohmann::json& site, const char* name) {
  auto it = site.find(name);
  if (it == site.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

void require_slug_free(SQLite::Database& db, const std::string& workspace_id, const std::string& slug,
                       const std::string& except_id) {
  // The id condition leaves out the site being edited, so saving it with its own slug unchanged is
  // no conflict.
  SQLite::Statement row(db, "SELECT 1 FROM sites WHERE workspace_id = ? AND slug = ? AND id <> ?");
  bind_all(row, workspace_id, slug, except_id);
  if (row.executeStep())
    throw ApiError::conflict("slug_taken", "A site with this slug already exists in this workspace.",
                             {{"slug", slug}});
}

// The values are matched to the columns by position, so a new column needs its name, its
// placeholder and its value at the same place in all three lists. The workspace comes from the
// argument and not from the site's JSON.
void insert_site(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& site) {
  execute(db,
          "INSERT INTO sites (id, workspace_id, name, slug, status, template_code, logo_url, currency, locale, "
          "timezone, contact_email, contact_phone, contact_address, legal_pages, theme, catalog_config, stock_rules, "
          "pages, navigation, cloned_from_site_id, row_version, created_at, updated_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          site["id"].get<std::string>(), workspace_id, site["name"].get<std::string>(),
          site["slug"].get<std::string>(), site["status"].get<std::string>(),
          site["template_code"].get<std::string>(), text_member(site, "logo_url"),
          site["currency"].get<std::string>(), site["locale"].get<std::string>(),
          site["timezone"].get<std::string>(), text_member(site, "contact_email"),
          text_member(site, "contact_phone"), text_member(site, "contact_address"), site["legal_pages"].dump(),
          site["theme"].dump(), site["catalog_config"].dump(), site["stock_rules"].dump(), site["pages"].dump(),
          site["navigation"].dump(), text_member(site, "cloned_from_site_id"), site["row_version"].get<std::int64_t>(),
          site["created_at"].get<std::string>(), site["updated_at"].get<std::string>());
}

}  // namespace qmh::service
