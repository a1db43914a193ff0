#pragma once
// The conditions of a rule-based collection, read from and written to their
// wire form, checked as the editor checks them, and the SQL that keeps the
// products they match.
#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

struct CollectionRules {
  nlohmann::json category_ids = nlohmann::json::array();
  nlohmann::json brands = nlohmann::json::array();
  nlohmann::json conditions = nlohmann::json::array();
  std::optional<std::int64_t> price_min_cents;
  std::optional<std::int64_t> price_max_cents;
  bool in_stock_only = false;
  bool featured_only = false;

  bool empty() const;
};

// 422 naming the member for a shape the rules do not take.
CollectionRules collection_rules_of(const nlohmann::json& wire);

// Only what is set, prices as texts with two decimals.
nlohmann::json collection_rules_wire(const CollectionRules& rules);

// The collection's first problem in the editor's words; none for a sound one.
std::optional<std::string> collection_problem(std::string_view kind, const nlohmann::json& product_ids,
                                              const CollectionRules& rules, std::string_view sort);

// Accented Latin-1 letters keep their base letter; each other run outside a-z and 0-9 one "-"; at most 63.
std::string slugify_collection_title(std::string_view title);

// Conditions on the products `p` (with the site's settings `sp`) the rules match.
extern const char* const kCollectionRulesWhere;

// Binds the parameters of kCollectionRulesWhere; `featured_ids` are the site's featured products.
void bind_collection_rules(SQLite::Statement& statement, const CollectionRules& rules, const nlohmann::json& featured_ids);

}  // namespace qmh::service
