// /api/v1/transit/locations: the workspace's transit locations, the built-in
// Repair first. Names are trimmed, 1 to 100 characters and unique ignoring
// letter case; Repair is never renamed or deleted, and a location goes only
// once it holds nothing. The older screens read the list in an envelope.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/transit/transit_records.h"
#include "rest/transit/transit_routes.h"
#include "rest/write_answer.h"
#include "text/utf8.h"

namespace qmh::service {
namespace {

// The refusal in checked_name spells out this limit in its text, so the two change together.
constexpr std::size_t kMaxNameLength = 100;
// Blanks around a name are allowed and dropped; more than this is no name.
constexpr std::size_t kMaxSentLength = 1000;

// Returns the trimmed name once it is known to be free in the workspace. except_id leaves one row
// out of the search: a rename passes its own id, so changing "van" to "Van" does not clash with
// itself, while a creation passes an empty text because it has no row yet. The unique index on the
// table would also refuse a duplicate, but this check answers with DUPLICATE_NAME.
std::string checked_name(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& body,
                         const std::string& except_id) {
  refuse_unknown_fields(body, {"name"}, "a transit location");
  std::string name = trimmed(required_text_field(body, "name", kMaxSentLength));
  // The length is measured after trimming, so a name of 100 characters still passes when it was
  // sent with blanks around it.
  if (character_count(name) > kMaxNameLength)
    throw ApiError::invalid_field("name", "must be at most 100 characters.");
  SQLite::Statement taken(db, "SELECT 1 FROM transit_locations WHERE workspace_id = ? AND name = ? COLLATE NOCASE AND id <> ?");
  bind_all(taken, workspace_id, name, except_id);
  if (taken.executeStep()) throw ApiError::conflict("DUPLICATE_NAME", "\"" + name + "\" is already in use.");
  return name;
}

// The word in change ends the sentence shown to the user, so callers pass a participle such as
// "renamed" or "deleted".
void refuse_builtin(const nlohmann::json& location, const std::string& change) {
  if (location["is_builtin"].get<bool>())
    throw ApiError::conflict("BUILTIN_LOCATION",
                             location["name"].get<std::string>() + " is built in and can't be " + change + ".");
}

void list(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  {
    // Reading the list can write: a workspace without its built-in location gets it here, so the
    // answer includes Repair even on the first visit. The inner block commits and closes the
    // transaction before the rows are selected.
    WriteTransaction transaction(context.db);
    ensure_repair_location(context.db, workspace_id, iso_utc(context.now()));
    transaction.commit();
  }
  SQLite::Statement rows(context.db, std::string("SELECT ") + kLocationColumns +
                                         " FROM transit_locations WHERE workspace_id = ? "
                                         "ORDER BY is_builtin DESC, name COLLATE NOCASE, id");
  bind_all(rows, workspace_id);
  nlohmann::json locations = nlohmann::json::array();
  while (rows.executeStep()) locations.push_back(transit_location_of(rows));
  if (context.classic())
    context.send_json(200, {{"locations", locations}, {"count", locations.size()}});
  else
    context.send_json(200, locations);
}

void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  const std::string& workspace_id = context.active_workspace().id;
  create_once(context, body, [&] {
    std::string now = iso_utc(context.now());
    // This has to come before the name check. In a workspace that has no Repair yet, a request to
    // create "repair" then meets the built-in row and is refused as a duplicate, instead of adding
    // an ordinary location under that name.
    ensure_repair_location(context.db, workspace_id, now);
    std::string name = checked_name(context.db, workspace_id, body, "");
    std::string id = random_uuid();
    execute(context.db,
            "INSERT INTO transit_locations (id, workspace_id, name, is_builtin, created_at, updated_at) "
            "VALUES (?, ?, ?, 0, ?, ?)",
            id, workspace_id, name, now, now);
    log_activity(context, {"TransitLocation", id, name, "create"});
    return StoredAnswer{201, transit_location(context.db, workspace_id, id)};
  });
}

void rename(RequestContext& context) {
  auto body = json_object_body(context.request);
  const std::string& workspace_id = context.active_workspace().id;
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // The lookup answers 404 for an id outside the workspace, so the built-in check runs only on a
    // location that exists.
    refuse_builtin(transit_location(context.db, workspace_id, id), "renamed");
    std::string name = checked_name(context.db, workspace_id, body, id);
    execute(context.db, "UPDATE transit_locations SET name = ?, updated_at = ? WHERE id = ? AND workspace_id = ?", name,
            iso_utc(context.now()), id, workspace_id);
    log_activity(context, {"TransitLocation", id, name, "update"});
    return transit_location(context.db, workspace_id, id);
  });
}

void remove(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    // The whole record is read before the delete, because its name is still needed for the
    // conflict message and for the activity log once the row is gone.
    auto location = transit_location(context.db, workspace_id, id);
    refuse_builtin(location, "deleted");
    // Sums over every product and store, so units of any store block the deletion: balances of 1
    // and 2 give "3 units". The check matters because balance rows are declared to cascade with
    // their location and would go with it. SUM over no rows is NULL, which IFNULL turns into 0.
    SQLite::Statement held(context.db, "SELECT IFNULL(SUM(in_transit_quantity), 0) FROM transit_balances WHERE transit_location_id = ?");
    bind_all(held, id);
    held.executeStep();
    if (std::int64_t units = held.getColumn(0).getInt64(); units > 0)
      throw ApiError::conflict("TRANSIT_LOCATION_IN_USE",
                               location["name"].get<std::string>() + " still holds " + std::to_string(units) +
                                   (units == 1 ? " unit" : " units") + ". Move them out first.",
                               {{"held_units", units}});
    execute(context.db, "DELETE FROM transit_locations WHERE id = ? AND workspace_id = ?", id, workspace_id);
    log_activity(context, {"TransitLocation", id, location["name"].get<std::string>(), "delete"});
  });
}

}  // namespace

void install_transit_location_routes(ApiRouter& router) {
  router.get("/api/v1/transit/locations", Access::tenant(Role::read_only), list_answer(transit_tables(), list));
  router.post("/api/v1/transit/locations", Access::tenant(Role::staff), create);
  router.put(R"(/api/v1/transit/locations/([^/]+))", Access::tenant(Role::staff), rename);
  router.del(R"(/api/v1/transit/locations/([^/]+))", Access::tenant(Role::staff), remove);
}

}  // namespace qmh::service
