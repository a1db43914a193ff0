#include "rest/domains.h"

#include <vector>

#include "rest/ai/ai_routes.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/inventory/inventory_schema.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/upload_target_routes.h"
#include "rest/users/user_routes.h"
#include "rest/workspace/workspace_routes.h"

namespace qmh::service {
namespace {

const Domain kDomains[] = {
    {{"workspace", {}}, install_workspace_routes, nullptr},
    {{"users", {}}, install_user_routes, nullptr},
    {inventory_schema(), install_inventory_routes, sample::seed_inventory},
    {{"ai", {}}, install_ai_routes, nullptr},
};

}  // namespace

std::span<const Domain> rest_domains() { return kDomains; }

void install_rest_routes(ApiRouter& router) {
  install_upload_target_routes(router);
  for (const auto& domain : kDomains) domain.install_routes(router);
}

bool prepare_schema(SQLite::Database& db) {
  std::vector<SchemaPart> parts;
  for (const auto& domain : kDomains) parts.push_back(domain.schema);
  return migrate(db, parts);
}

void seed_samples(SQLite::Database& db, const PoolSettings& pool, std::int64_t now, sample::SampleSize size) {
  sample::seed(db, pool, now);
  for (const auto& domain : kDomains)
    if (domain.seed) domain.seed(db, now, size);
}

}  // namespace qmh::service
