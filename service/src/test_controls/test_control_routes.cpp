#include "test_controls/test_control_routes.h"

#include <charconv>
#include <string>

#include "db/schema.h"
#include "db/sql.h"
#include "idp/refresh_tokens.h"
#include "idp/user_store.h"
#include "idp/verification_codes.h"
#include "rest/api_error.h"
#include "rest/domains.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/json_body.h"
#include "service_state.h"
#include "test_controls/catalogue_fixture_routes.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kMaxLifetimeSeconds = 10LL * 365 * 86400;

// By any name the user signs in with (an unconfirmed user only by user name).
UserRecord user_named(RequestContext& context, const std::string& login) {
  auto user = find_user_by_login(context.db, login);
  if (!user) throw ApiError::not_found("No user signs in as " + login + ".");
  return *user;
}

void last_code(RequestContext& context) {
  std::string login = context.request.get_param_value("username");
  auto user = user_named(context, login);
  auto code = last_sent_code(context.db, user.id);
  if (!code) throw ApiError::not_found("No code was sent to " + login + ".");
  context.send_json(200, {{"username", user.username},
                          {"code", code->code},
                          {"purpose", code->purpose},
                          {"destination", code->destination},
                          {"sent_at", code->sent_at}});
}

void set_lifetimes(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto& lifetimes = context.service.lifetimes;
  auto read = [&](const char* key, std::atomic<std::int64_t>& target) {
    auto it = body.find(key);
    if (it == body.end()) return;
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 ||
        it->get<std::int64_t>() > kMaxLifetimeSeconds)
      throw ApiError::invalid_field(key, "must be a whole number of seconds from 1 to ten years.");
    target = it->get<std::int64_t>();
  };
  read("id_token_seconds", lifetimes.id_seconds);
  read("access_token_seconds", lifetimes.access_seconds);
  read("refresh_token_seconds", lifetimes.refresh_seconds);
  context.send_json(200, {{"id_token_seconds", lifetimes.id_seconds.load()},
                          {"access_token_seconds", lifetimes.access_seconds.load()},
                          {"refresh_token_seconds", lifetimes.refresh_seconds.load()}});
}

void revoke_tokens(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto user = user_named(context, required_text_field(body, "username", 320));
  WriteTransaction transaction(context.db);
  int revoked = revoke_refresh_tokens(context.db, user.id, context.now());
  transaction.commit();
  context.send_json(200, {{"revoked", revoked}});
}

// {username, group}: the user's next tokens name the group too, as when an administrator adds them to it.
void join_group(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto user = user_named(context, required_text_field(body, "username", 320));
  std::string group = required_text_field(body, "group", 64);
  WriteTransaction transaction(context.db);
  execute(context.db, "INSERT OR IGNORE INTO user_groups (user_id, group_name) VALUES (?, ?)", user.id, group);
  transaction.commit();
  context.service.signed_in_users.forget(user.id);
  context.send_json(200, {{"username", user.username}, {"group", group}});
}

void list_faults(RequestContext& context) { context.send_json(200, context.service.faults.list()); }

void add_fault(RequestContext& context) {
  auto rule = fault_rule_from_json(json_object_body(context.request));
  if (!rule) throw ApiError(422, "validation_error", rule.error());
  int id = context.service.faults.add(*rule);
  rule->id = id;
  context.send_json(201, rule->to_json());
}

void clear_faults(RequestContext& context) {
  context.service.faults.clear();
  context.send_json(200, nlohmann::json::object());
}

// One rule, so a flow removes its own and leaves those of the flows beside it.
void remove_fault(RequestContext& context) {
  int id = 0;
  const std::string named = context.path_param(1);
  auto [end, error] = std::from_chars(named.data(), named.data() + named.size(), id);
  if (error != std::errc() || end != named.data() + named.size() || !context.service.faults.remove(id))
    throw ApiError::not_found("No such fault rule.");
  context.send_json(200, nlohmann::json::object());
}

// Back to the state of a first start: sample data, default lifetimes, no
// faults, no sign-in in progress. {"seed": "large"} adds the benchmark's
// large data (10,000 products in Harbor Main Store, each with a picture, and
// every domain's bulk rows); with "large_domains" only those domains' bulk
// rows, so a test waits for its own.
LargeSeed large_seed_of(const nlohmann::json& body) {
  LargeSeed large;
  auto seed = body.find("seed");
  if (seed == body.end()) return large;
  if (!(seed->is_string() && (*seed == "standard" || *seed == "large")))
    throw ApiError::invalid_field("seed", "must be standard or large.");
  if (*seed == "standard") return large;
  auto named = body.find("large_domains");
  if (named == body.end()) {
    large.all = true;
    return large;
  }
  if (!named->is_array() || named->empty())
    throw ApiError::invalid_field("large_domains", "must list domains.");
  for (const auto& domain : *named) {
    if (!domain.is_string() || !is_domain_name(domain.get<std::string>()))
      throw ApiError::invalid_field("large_domains", "must list domains.");
    large.domains.push_back(domain.get<std::string>());
  }
  return large;
}

// The reset is one transaction whose every statement journals the pages it
// first changes; kept in files, those journals came to gigabytes of writes
// per large seed. Back to the default once the transaction has ended.
class StatementJournalsInMemory {
 public:
  explicit StatementJournalsInMemory(SQLite::Database& db) : db_(db) { db_.exec("PRAGMA temp_store = MEMORY"); }
  ~StatementJournalsInMemory() {
    try {
      db_.exec("PRAGMA temp_store = DEFAULT");
    } catch (const SQLite::Exception&) {
    }
  }
  StatementJournalsInMemory(const StatementJournalsInMemory&) = delete;
  StatementJournalsInMemory& operator=(const StatementJournalsInMemory&) = delete;

 private:
  SQLite::Database& db_;
};

void reset(RequestContext& context) {
  LargeSeed large;
  if (!context.request.body.empty()) large = large_seed_of(json_object_body(context.request));
  StatementJournalsInMemory journals(context.db);
  WriteTransaction transaction(context.db);
  clear_all_tables(context.db);
  seed_samples(context.db, context.service.pool, context.now(), large);
  if (large.covers("inventory")) sample::seed_large_inventory_pictures(context.db, context.public_url);
  transaction.commit();
  context.service.challenges.clear();
  context.service.faults.clear();
  context.service.lifetimes.reset();
  context.service.signed_in_users.clear();
  context.send_json(200, {{"reset", true}});
}

}  // namespace

void install_test_control_routes(ApiRouter& router) {
  router.get("/__test__/last-code", Access::anyone(), last_code);
  router.put("/__test__/token-lifetimes", Access::anyone(), set_lifetimes);
  router.post("/__test__/revoke-refresh-tokens", Access::anyone(), revoke_tokens);
  router.post("/__test__/groups", Access::anyone(), join_group);
  router.get("/__test__/faults", Access::anyone(), list_faults);
  router.post("/__test__/faults", Access::anyone(), add_fault);
  router.del("/__test__/faults", Access::anyone(), clear_faults);
  router.del("/__test__/faults/([0-9]+)", Access::anyone(), remove_fault);
  router.post("/__test__/reset", Access::anyone(), reset);
  install_catalogue_fixture_routes(router);
  install_domain_test_controls(router);
}

}  // namespace qmh::service
