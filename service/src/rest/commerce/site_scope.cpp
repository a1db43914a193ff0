/*
 * Turns a site's JSON record into the scope that product queries run under, then binds that scope
 * to their SQL parameters. site_scope looks the site up from the request and hands it to
 * scope_of_site, which can also be given a record directly.
 */
#include "rest/commerce/site_scope.h"

#include "rest/commerce/site_answer.h"

namespace qmh::service {
namespace {

nlohmann::json texts_of(const nlohmann::json& config, const char* member) {
  nlohmann::json texts = nlohmann::json::array();
  auto list = config.value(member, nlohmann::json::array());
  // A member that is not an array gives an empty list, and entries that are not text or are empty
  // are dropped.
  if (list.is_array())
    for (const auto& entry : list)
      if (entry.is_string() && !entry.get<std::string>().empty()) texts.push_back(entry);
  return texts;
}

}  // namespace

SiteScope site_scope(RequestContext& context) {
  return scope_of_site(site_answer(context.db, context.active_workspace().id, context.path_param(1)));
}

SiteScope scope_of_site(const nlohmann::json& site) {
  const auto& config = site["catalog_config"];
  return {site["id"].get<std::string>(), texts_of(config, "categories"), texts_of(config, "featured_product_ids"),
          low_stock_rule_of(site["stock_rules"])};
}

void bind_scope(SQLite::Statement& statement, const SiteScope& scope, const std::string& workspace_id) {
  statement.bind(":site", scope.site_id);
  statement.bind(":workspace", workspace_id);
  // An empty list would match no category in the SQL, so this flag carries its real meaning, that
  // all are shown.
  statement.bind(":all_visible", scope.visible_categories.empty() ? 1 : 0);
  statement.bind(":visible", scope.visible_categories.dump());
}

}  // namespace qmh::service
