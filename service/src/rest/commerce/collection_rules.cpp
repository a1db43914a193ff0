/*
 * Carries a collection's rules between their JSON form, a checked struct and a product query, and
 * makes slugs from titles. Rules read by collection_rules_of can be judged by collection_problem,
 * written back by collection_rules_wire, or bound to a statement whose text contains
 * kCollectionRulesWhere. Throughout, an empty list, an absent price or a false flag means that the
 * rule does not limit anything.
 */
#include "rest/commerce/collection_rules.h"

#include <array>
#include <utility>

#include "rest/api_error.h"
#include "rest/money.h"

namespace qmh::service {
namespace {

// The refusal in text_list names this number in its text, so the two change together.
constexpr std::size_t kMaxRuleEntries = 100;
constexpr std::size_t kSlugMax = 63;

// An absent or null member is an empty list, not an error. Only the shape is checked here: whether
// a category or brand exists is not looked up.
nlohmann::json text_list(const nlohmann::json& wire, const char* member) {
  auto it = wire.find(member);
  if (it == wire.end() || it->is_null()) return nlohmann::json::array();
  if (!it->is_array() || it->size() > kMaxRuleEntries)
    throw ApiError::invalid_field(std::string("rules.") + member, "must be a list of at most 100 texts.");
  for (const auto& entry : *it)
    if (!entry.is_string()) throw ApiError::invalid_field(std::string("rules.") + member, "must hold texts.");
  return *it;
}

std::optional<std::int64_t> price_of(const nlohmann::json& wire, const char* member) {
  auto it = wire.find(member);
  if (it == wire.end() || it->is_null()) return std::nullopt;
  return cents_of(*it, std::string("rules.") + member);
}

// Only a JSON true sets the flag; the text "true", the number 1 and null all read as false without
// an error.
bool flag_of(const nlohmann::json& wire, const char* member) {
  auto it = wire.find(member);
  return it != wire.end() && *it == true;
}

// The cents are padded to two digits, so 1905 becomes "19.05" and not "19.5".
std::string dollars(std::int64_t cents) {
  std::string text = std::to_string(cents / 100) + ".";
  std::int64_t rest = cents % 100;
  return text + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// The base letter of an accented letter of Latin-1 (U+00C0 to U+00FF); 0 for any other.
char base_letter(char32_t code) {
  // Each entry gives the start of a run that lasts until the next entry, so the starts must stay
  // in ascending order. For 0xC9 the loop passes 0xC0, 0xC7 and 0xC8 and stops changing at 'e'.
  // Entries with 0 end a run where no base letter is given.
  static constexpr std::array<std::pair<char32_t, char>, 25> kRanges = {{
      {0xC0, 'a'}, {0xC7, 'c'}, {0xC8, 'e'}, {0xCC, 'i'}, {0xD0, 'd'}, {0xD1, 'n'}, {0xD2, 'o'}, {0xD7, 0},
      {0xD8, 'o'}, {0xD9, 'u'}, {0xDD, 'y'}, {0xDE, 0},   {0xE0, 'a'}, {0xE7, 'c'}, {0xE8, 'e'}, {0xEC, 'i'},
      {0xF0, 'd'}, {0xF1, 'n'}, {0xF2, 'o'}, {0xF7, 0},   {0xF8, 'o'}, {0xF9, 'u'}, {0xFD, 'y'}, {0xFE, 0},
      {0xFF, 'y'},
  }};
  if (code < 0xC0 || code > 0xFF) return 0;
  char letter = 0;
  for (const auto& [start, base] : kRanges)
    if (code >= start) letter = base;
  return letter;
}

}  // namespace

// Prices are tested for presence, not value, so a lowest price of 0 still counts as a rule.
bool CollectionRules::empty() const {
  return category_ids.empty() && brands.empty() && conditions.empty() && !price_min_cents && !price_max_cents &&
         !in_stock_only && !featured_only;
}

CollectionRules collection_rules_of(const nlohmann::json& wire) {
  if (wire.is_null()) return {};
  if (!wire.is_object()) throw ApiError::invalid_field("rules", "must be an object.");
  // The values fill the struct by position, so their order here must follow the order of its
  // fields.
  return {text_list(wire, "category_ids"), text_list(wire, "brands"),   text_list(wire, "conditions"),
          price_of(wire, "price_min"),     price_of(wire, "price_max"), flag_of(wire, "in_stock_only"),
          flag_of(wire, "featured_only")};
}

// Rules that are not set are left out, which collection_rules_of reads back as empty, absent or
// false. Without any rule the result is an empty object, not null.
nlohmann::json collection_rules_wire(const CollectionRules& rules) {
  nlohmann::json wire = nlohmann::json::object();
  if (!rules.category_ids.empty()) wire["category_ids"] = rules.category_ids;
  if (!rules.brands.empty()) wire["brands"] = rules.brands;
  if (!rules.conditions.empty()) wire["conditions"] = rules.conditions;
  if (rules.price_min_cents) wire["price_min"] = dollars(*rules.price_min_cents);
  if (rules.price_max_cents) wire["price_max"] = dollars(*rules.price_max_cents);
  if (rules.in_stock_only) wire["in_stock_only"] = true;
  if (rules.featured_only) wire["featured_only"] = true;
  return wire;
}

// Returns the first problem found, or nothing when the collection can stand. The price order is
// checked for both kinds, and equal bounds are allowed.
std::optional<std::string> collection_problem(std::string_view kind, const nlohmann::json& product_ids,
                                              const CollectionRules& rules, std::string_view sort) {
  if (kind == "manual" && product_ids.empty()) return "Pick at least one product.";
  if (kind == "rules" && rules.empty()) return "Add at least one condition.";
  if (kind == "rules" && sort == "manual") return "A rule-based collection cannot use a hand-picked order.";
  if (rules.price_min_cents && rules.price_max_cents && *rules.price_min_cents > *rules.price_max_cents)
    return "The lowest price cannot be above the highest.";
  return std::nullopt;
}

// Letters and digits are kept in lower case, accented letters lose their accent, and any run of
// other characters becomes one hyphen: "Café & Bar" gives "cafe-bar". A title without a usable
// letter or digit gives an empty slug, which the caller must expect.
std::string slugify_collection_title(std::string_view title) {
  std::string slug;
  auto add = [&](char c) {
    if (c) slug += c;
    else if (!slug.empty() && slug.back() != '-') slug += '-';
  };
  for (std::size_t i = 0; i < title.size();) {
    unsigned char lead = static_cast<unsigned char>(title[i]);
    // Decodes one UTF-8 character: the lead byte tells the length, the mask keeps its payload
    // bits, and each following byte adds six more. For "é", 0xC3 leaves 3 and 0xA9 adds 0x29,
    // giving 0xE9. The bound on i + k keeps a title cut off in mid-character from being read past
    // its end.
    std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = lead < 0x80 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length && i + k < title.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(title[i + k]) & 0x3F);
    i += length;
    if (code >= 'A' && code <= 'Z') add(static_cast<char>(code - 'A' + 'a'));
    else if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) add(static_cast<char>(code));
    // Combining marks belong to the letter before them.
    else if (code >= 0x300 && code < 0x370) continue;
    else add(base_letter(code));
  }
  if (!slug.empty() && slug.front() == '-') slug.erase(0, 1);
  // The slug is plain ASCII by now, so the cut cannot split a character. It can leave a hyphen at
  // the end, which is why the trimming comes after it.
  if (slug.size() > kSlugMax) slug.resize(kSlugMax);
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return slug;
}

// To be appended to a WHERE clause in a query that has products as p and the price override's
// table as sp. The text stays the same for all rules, since a parameter switches each condition
// off. An override price goes before the product's own, both price bounds are inclusive, and stock
// is summed over all locations.
const char* const kCollectionRulesWhere =
    " AND (:no_categories = 1 OR p.category_id IN (SELECT value FROM json_each(:categories)))"
    " AND (:no_brands = 1 OR lower(p.brand) IN (SELECT lower(value) FROM json_each(:brands)))"
    " AND (:no_conditions = 1 OR p.condition IN (SELECT value FROM json_each(:conditions)))"
    " AND (:price_min IS NULL OR COALESCE(sp.price_override_cents, p.price_cents) >= :price_min)"
    " AND (:price_max IS NULL OR COALESCE(sp.price_override_cents, p.price_cents) <= :price_max)"
    " AND (:in_stock = 0 OR IFNULL((SELECT SUM(s.quantity) FROM product_stock s WHERE s.product_id = p.id), 0) > 0)"
    " AND (:featured = 0 OR p.id IN (SELECT value FROM json_each(:featured_ids)))";

// Lists travel as JSON text for json_each to unpack. The statement must contain every name bound
// here, as SQLiteCpp throws on an unknown one.
void bind_collection_rules(SQLite::Statement& statement, const CollectionRules& rules, const nlohmann::json& featured_ids) {
  statement.bind(":no_categories", rules.category_ids.empty() ? 1 : 0);
  statement.bind(":categories", rules.category_ids.dump());
  statement.bind(":no_brands", rules.brands.empty() ? 1 : 0);
  statement.bind(":brands", rules.brands.dump());
  statement.bind(":no_conditions", rules.conditions.empty() ? 1 : 0);
  statement.bind(":conditions", rules.conditions.dump());
  // Binding no value sets NULL, which turns the price condition off. It is done explicitly because
  // SQLite keeps bindings across a reset, so a reused statement would otherwise hold the previous
  // price.
  if (rules.price_min_cents) statement.bind(":price_min", *rules.price_min_cents); else statement.bind(":price_min");
  if (rules.price_max_cents) statement.bind(":price_max", *rules.price_max_cents); else statement.bind(":price_max");
  statement.bind(":in_stock", rules.in_stock_only ? 1 : 0);
  statement.bind(":featured", rules.featured_only ? 1 : 0);
  statement.bind(":featured_ids", featured_ids.dump());
}

}  // namespace qmh::service
