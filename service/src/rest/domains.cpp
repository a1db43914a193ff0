/*
 * Joins the REST domains into the service through one table, which the functions below walk from
 * top to bottom to collect schemas, install routes and test controls, and seed samples. The order
 * of its rows is therefore also the order of seeding, and a domain must stand below those whose
 * sample records it uses. Seeds and test controls may be nullptr and are skipped; install_routes
 * is called unchecked, so every row needs one.
 */
#include "rest/domains.h"

#include <algorithm>

#include <vector>

#include "rest/accounting/accounting_routes.h"
#include "rest/accounting/accounting_schema.h"
#include "rest/accounting/sample_accounting.h"
#include "rest/ai/ai_chat.h"
#include "rest/ai/ai_routes.h"
#include "rest/audits/audits_routes.h"
#include "rest/audits/audits_schema.h"
#include "rest/audits/sample_audits.h"
#include "rest/commerce/commerce_routes.h"
#include "rest/commerce/commerce_schema.h"
#include "rest/commerce/sample_commerce.h"
#include "rest/customers/customers_routes.h"
#include "rest/customers/customers_schema.h"
#include "rest/customers/sample_customers.h"
#include "rest/insights/insights_routes.h"
#include "rest/insights/insights_schema.h"
#include "rest/insights/sample_insights.h"
#include "rest/insights/statistics_routes.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/inventory/inventory_schema.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/invoices/invoices_routes.h"
#include "rest/invoices/invoices_schema.h"
#include "rest/invoices/sample_invoices.h"
#include "rest/representatives/representatives_routes.h"
#include "rest/representatives/representatives_schema.h"
#include "rest/representatives/sample_representatives.h"
#include "rest/returns/returns_routes.h"
#include "rest/returns/returns_schema.h"
#include "rest/returns/sample_returns.h"
#include "rest/stock/stock_movement_routes.h"
#include "rest/stock/stock_movements_schema.h"
#include "rest/transit/sample_transit.h"
#include "rest/transit/transit_routes.h"
#include "rest/transit/transit_schema.h"
#include "rest/upload_target_routes.h"
#include "rest/users/user_routes.h"
#include "rest/waivers/sample_waivers.h"
#include "rest/waivers/waivers_routes.h"
#include "rest/waivers/waivers_schema.h"
#include "rest/workspace/sample_workspace.h"
#include "rest/workspace/workspace_routes.h"
#include "rest/workspace/workspace_schema.h"

namespace qmh::service {
namespace {

// Rows that end early leave install_test_controls at its default, nullptr. A domain without tables
// still gives its name with an empty list of migrations, because LargeSeed and is_domain_name() go
// by that name. The schema functions run while this array is initialised, so another file's static
// initialiser must not count on it being filled.
const Domain kDomains[] = {
    {workspace_schema(), install_workspace_routes, sample::seed_workspace, install_workspace_test_controls},
    {{"users", {}}, install_user_routes, nullptr},
    {inventory_schema(), install_inventory_routes, sample::seed_inventory},
    {stock_movements_schema(), install_stock_movement_routes, nullptr},
    // After the inventory, whose products it counts and whose stock history it tells.
    {audits_schema(), install_audits_routes, sample::seed_audits},
    {transit_schema(), install_transit_routes, sample::seed_transit},
    {invoices_schema(), install_invoices_routes, sample::seed_invoices, install_invoice_test_controls},
    {customers_schema(), install_customers_routes, sample::seed_customers},
    {representatives_schema(), install_representatives_routes, sample::seed_representatives},
    // After the customers, whom its samples are for.
    {waivers_schema(), install_waivers_routes, sample::seed_waivers},
    // After the invoices, whose lines they take back.
    {returns_schema(), install_returns_routes, sample::seed_returns},
    // After the invoices and returns, whose sales, payments and store credits its samples book.
    {accounting_schema(), install_accounting_routes, sample::seed_accounting, install_accounting_test_controls},
    {{"ai", {}}, install_ai_routes, nullptr, install_ai_test_controls},
    {{"statistics", {}}, install_statistics_routes, nullptr},
    // After the inventory, whose products its sites sell.
    {commerce_schema(), install_commerce_routes, sample::seed_commerce, install_commerce_test_controls},
    // Last: its samples name the others' records.
    {insights_schema(), install_insights_routes, sample::seed_insights},
};

}  // namespace

// The span points at the static table, so it stays valid for the life of the program and callers
// own nothing.
std::span<const Domain> rest_domains() { return kDomains; }

void install_rest_routes(ApiRouter& router) {
  install_upload_target_routes(router);
  for (const auto& domain : kDomains) domain.install_routes(router);
}

void install_domain_test_controls(ApiRouter& router) {
  for (const auto& domain : kDomains)
    if (domain.install_test_controls) domain.install_test_controls(router);
}

bool prepare_schema(SQLite::Database& db) {
  // Takes every domain in table order, those without migrations included, and passes on what
  // migrate() returns.
  std::vector<SchemaPart> parts;
  for (const auto& domain : kDomains) parts.push_back(domain.schema);
  return migrate(db, parts);
}

// `all` wins over the list. Names must match exactly, and one that fits no domain simply has no
// effect here; is_domain_name() is the way to find such a name beforehand. With `all` false and
// domains {"customers"}, only the customers are seeded large.
bool LargeSeed::covers(std::string_view domain) const {
  return all || std::find(domains.begin(), domains.end(), domain) != domains.end();
}

// Also true for domains that have nothing to seed, such as "users" or "ai".
bool is_domain_name(std::string_view name) {
  return std::any_of(std::begin(kDomains), std::end(kDomains), [&](const Domain& domain) { return name == domain.schema.name; });
}

void seed_samples(SQLite::Database& db, const PoolSettings& pool, std::int64_t now, const LargeSeed& large) {
  // The core's rows go first because the domains' rows refer to them, as each customer does to its
  // workspace.
  sample::seed(db, pool, now);
  // A domain with a seed is always seeded; `large` decides only between the standard and the large
  // size.
  for (const auto& domain : kDomains)
    if (domain.seed)
      domain.seed(db, now, large.covers(domain.schema.name) ? sample::SampleSize::large : sample::SampleSize::standard);
}

}  // namespace qmh::service
