#pragma once
// The REST domains of the service. A domain is a folder rest/<domain>/ with
// its routes, and its tables and sample rows when it keeps any of its own;
// it joins the service by one line in domains.cpp.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/schema.h"
#include "pool_settings.h"
#include "rest/api_router.h"
#include "seed/sample_data.h"

namespace qmh::service {

struct Domain {
  // Named by the domain; without migrations when its tables are the core's.
  SchemaPart schema;
  void (*install_routes)(ApiRouter& router);
  // Sample rows, after the core's; nullptr when it has none.
  void (*seed)(SQLite::Database& db, std::int64_t now, sample::SampleSize size);
  // Routes under /__test__/, only with the test controls; nullptr when it has none.
  void (*install_test_controls)(ApiRouter& router) = nullptr;
};

std::span<const Domain> rest_domains();

// The upload target every domain's uploads go to, then every domain's routes.
void install_rest_routes(ApiRouter& router);

// Every domain's own test controls.
void install_domain_test_controls(ApiRouter& router);

// The core's and every domain's tables, inside the caller's write
// transaction; true when the file was new and needs its sample data.
bool prepare_schema(SQLite::Database& db);

// Which domains seed their large data: none, the named ones, or all.
struct LargeSeed {
  bool all = false;
  std::vector<std::string> domains;
  bool covers(std::string_view domain) const;
};

// True when a domain of that name exists.
bool is_domain_name(std::string_view name);

// The core's and every domain's sample data, inside the caller's write transaction.
void seed_samples(SQLite::Database& db, const PoolSettings& pool, std::int64_t now, const LargeSeed& large = {});

}  // namespace qmh::service
