/*
 * Reads rows of the sites table as JSON, either one site by its id or a page of a workspace's
 * sites. Both ways select kSiteColumns and build the answer with site_of, which reads by column
 * index, so the column list and that function must change together.
 */
#include "rest/commerce/site_answer.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// legal_pages to navigation stand at indexes 12 to 17 in the order of kSiteJsonMembers, which
// site_of relies on.
constexpr const char* kSiteColumns =
    "id, name, slug, status, template_code, logo_url, currency, locale, timezone, contact_email, contact_phone, "
    "contact_address, legal_pages, theme, catalog_config, stock_rules, pages, navigation, cloned_from_site_id, "
    "row_version, created_at, updated_at";

nlohmann::json site_of(SQLite::Statement& row) {
  auto text = [&](int column) { return text_or_null(optional_text(row.getColumn(column))); };
  nlohmann::json site = {
      {"id", row.getColumn(0).getString()},
      {"name", row.getColumn(1).getString()},
      {"slug", row.getColumn(2).getString()},
      {"status", row.getColumn(3).getString()},
      {"template_code", row.getColumn(4).getString()},
      {"logo_url", text(5)},
      {"currency", row.getColumn(6).getString()},
      {"locale", row.getColumn(7).getString()},
      {"timezone", row.getColumn(8).getString()},
      {"contact_email", text(9)},
      {"contact_phone", text(10)},
      {"contact_address", text(11)},
      {"cloned_from_site_id", text(18)},
      {"row_version", row.getColumn(19).getInt64()},
      {"created_at", row.getColumn(20).getString()},
      {"updated_at", row.getColumn(21).getString()},
  };
  // Steps through the columns beside the member table: 12 is legal_pages and 17 is navigation.
  // Text that is not valid JSON makes parse throw, which fails the whole answer.
  int column = 12;
  for (const auto& member : kSiteJsonMembers) site[member.name] = nlohmann::json::parse(row.getColumn(column++).getString());
  return site;
}

}  // namespace

nlohmann::json site_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, std::string("SELECT ") + kSiteColumns + " FROM sites", workspace_id, id, "Site not found.",
                            site_of);
}

nlohmann::json site_list(SQLite::Database& db, const std::string& workspace_id, std::int64_t limit,
                         std::int64_t offset, std::int64_t& total) {
  SQLite::Statement count(db, "SELECT COUNT(*) FROM sites WHERE workspace_id = ?");
  bind_all(count, workspace_id);
  count.executeStep();
  // Counted without limit and offset, so a page past the end is an empty array with the full
  // total.
  total = count.getColumn(0).getInt64();
  // The id settles equal creation times, so a site does not drift between pages.
  SQLite::Statement rows(db, std::string("SELECT ") + kSiteColumns +
                                 " FROM sites WHERE workspace_id = ? ORDER BY created_at DESC, id LIMIT ? OFFSET ?");
  bind_all(rows, workspace_id, limit, offset);
  nlohmann::json sites = nlohmann::json::array();
  while (rows.executeStep()) sites.push_back(site_of(rows));
  return sites;
}

}  // namespace qmh::service
