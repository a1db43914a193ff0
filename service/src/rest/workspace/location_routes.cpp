// /api/v1/locations: the stores of the workspace, active ones unless
// include_archived=true. Admins and owners add and edit them, move the one
// primary location, and archive and restore the others.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <functional>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/prepared_statement.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/workspace/workspace_routes.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// location_of reads these by position. The five columns from address_line1 to phone must stay
// together and in the order of kAddressFields.
constexpr const char* kColumns =
    "id, name, address_line1, city, state, postal_code, phone, is_primary, archived_at, row_version, created_at, "
    "updated_at";

// `name` is the JSON key in request bodies and in answers alike; `max_chars` is the limit applied
// when a body is read.
struct OptionalField {
  const char* name;
  std::size_t max_chars;
};

// The record's text fields besides its name, in column order, with their limits.
constexpr std::array<OptionalField, 5> kAddressFields = {{
    {"address_line1", 200},
    {"city", 100},
    {"state", 64},
    {"postal_code", 20},
    {"phone", 40},
}};
constexpr std::size_t kMaxNameLength = 100;

// Positions 0 and 1 are the id and name, 2 to 6 the address fields, 7 to 11 the rest. Another
// entry in kAddressFields would move the fixed numbers below it, and needs its column in kColumns,
// the INSERT and the UPDATE.
nlohmann::json location_of(SQLite::Statement& row) {
  nlohmann::json location = {{"id", row.getColumn(0).getString()}, {"name", row.getColumn(1).getString()}};
  int column = 2;
  // Walks the columns along with the fields: address_line1 is read from 2, city from 3, and phone,
  // the last, from 6. A NULL column becomes a JSON null, so every key is present in the answer.
  for (const auto& field : kAddressFields) location[field.name] = text_or_null(optional_text(row.getColumn(column++)));
  location["is_primary"] = row.getColumn(7).getInt() != 0;
  location["archived_at"] = text_or_null(optional_text(row.getColumn(8)));
  location["row_version"] = row.getColumn(9).getInt64();
  location["created_at"] = row.getColumn(10).getString();
  location["updated_at"] = row.getColumn(11).getString();
  return location;
}

// Besides giving the record, this is how the write routes find out that an id is not in the
// workspace, so it runs before their UPDATE.
nlohmann::json location(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, std::string("SELECT ") + kColumns + " FROM locations", workspace_id, id,
                            "No such location in this workspace.", location_of);
}

void list_locations(RequestContext& context) {
  // Only the exact text "true" counts. With "1", "TRUE" or no parameter the archived locations
  // stay hidden.
  bool include_archived = context.request.get_param_value("include_archived") == "true";
  // The second parameter switches the filter off: bound as 1 the bracket holds for every row,
  // bound as 0 only for rows without archived_at. The primary location comes first, then names
  // regardless of ASCII case, with the id deciding between equal names.
  PreparedStatement rows(context.db, std::string("SELECT ") + kColumns +
                                         " FROM locations WHERE workspace_id = ? AND (? OR archived_at IS NULL) "
                                         "ORDER BY is_primary DESC, name COLLATE NOCASE, id");
  bind_all(rows, context.active_workspace().id, include_archived ? 1 : 0);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(location_of(rows.statement()));
  context.send_json(200, list);
}

// `address` is matched to kAddressFields by index alone: address[0] is address_line1 and
// address[4] is phone. The INSERT and UPDATE bind the entries in that order.
struct LocationInput {
  std::string name;
  std::array<std::optional<std::string>, kAddressFields.size()> address;
};

// A required trimmed name and the address fields, each trimmed and null when blank.
LocationInput location_input(const nlohmann::json& body) {
  // is_primary, archived_at and row_version are not in the list, so a body naming one is refused.
  // The primary flag and the archive state change through their own routes.
  refuse_unknown_fields(body, {"name", "address_line1", "city", "state", "postal_code", "phone"}, "a location");
  LocationInput input{trimmed(required_text_field(body, "name", kMaxNameLength)), {}};
  for (std::size_t i = 0; i < kAddressFields.size(); ++i)
    input.address[i] = optional_text_field(body, kAddressFields[i].name, kAddressFields[i].max_chars);
  return input;
}

// Need not look at archived_at: archive refuses a primary location and make_primary an archived
// one, so the flag stays with an active location.
bool has_primary(SQLite::Database& db, const std::string& workspace_id) {
  SQLite::Statement row(db, "SELECT 1 FROM locations WHERE workspace_id = ? AND is_primary = 1");
  bind_all(row, workspace_id);
  return row.executeStep();
}

void create_location(RequestContext& context) {
  auto body = json_object_body(context.request);
  LocationInput input = location_input(body);
  const std::string& workspace_id = context.active_workspace().id;
  create_once(context, body, [&] {
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    // A workspace's first location is its primary one.
    const auto& a = input.address;
    // has_primary is evaluated as an argument, before the INSERT runs, so it does not see the new
    // row. In a workspace without locations it finds nothing and the flag is set to 1; for the
    // second location it finds the first and the flag is 0.
    execute(context.db,
            "INSERT INTO locations (id, workspace_id, name, address_line1, city, state, postal_code, phone, is_primary, "
            "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace_id, input.name, a[0], a[1], a[2], a[3], a[4], has_primary(context.db, workspace_id) ? 0 : 1, now,
            now);
    // Read back rather than built from the input, because row_version is not in the INSERT and
    // comes from the table.
    return StoredAnswer{201, location(context.db, workspace_id, id)};
  });
}

void update_location(RequestContext& context) {
  LocationInput input = location_input(json_object_body(context.request));
  const std::string& workspace_id = context.active_workspace().id;
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // Called for its refusal, with the result dropped: an UPDATE that matches no row succeeds
    // silently, so an unknown id would otherwise go unnoticed until the read at the end.
    location(context.db, workspace_id, id);
    const auto& a = input.address;
    // Writes the name and all five address fields, so the request replaces the record: a field
    // that location_input returns as null clears its column. The primary flag and archive time are
    // left as they are.
    execute(context.db,
            "UPDATE locations SET name = ?, address_line1 = ?, city = ?, state = ?, postal_code = ?, phone = ?, "
            "row_version = row_version + 1, updated_at = ? WHERE workspace_id = ? AND id = ?",
            input.name, a[0], a[1], a[2], a[3], a[4], iso_utc(context.now()), workspace_id, id);
    return location(context.db, workspace_id, id);
  });
}

// Runs `change` on the route's location inside one write and answers the location after it.
void change_location(RequestContext& context, const std::function<void(const nlohmann::json&, const std::string&)>& change) {
  const std::string& workspace_id = context.active_workspace().id;
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // `change` gets the record as it stands and one time stamp for all its statements. It refuses
    // by throwing, before it has written anything. The second read below then shows the raised
    // row_version.
    change(location(context.db, workspace_id, id), iso_utc(context.now()));
    return location(context.db, workspace_id, id);
  });
}

void make_primary(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  change_location(context, [&](const nlohmann::json& current, const std::string& now) {
    // Lets the flag go only to an active location, the counterpart of the check in archive.
    if (!current["archived_at"].is_null())
      throw ApiError::conflict("location_archived", "An archived location can’t be the primary location. Restore it first.");
    // The flag is taken away before it is given, so two locations never carry it at once. The
    // target is left out by its id; otherwise a location that is already primary would lose the
    // flag here and get it back below, with two version steps for no change.
    execute(context.db,
            "UPDATE locations SET is_primary = 0, row_version = row_version + 1, updated_at = ? "
            "WHERE workspace_id = ? AND is_primary = 1 AND id <> ?",
            now, workspace_id, current["id"].get<std::string>());
    // The is_primary = 0 condition makes a repeat harmless. With A primary at version 3 and B at
    // version 5, choosing B gives A 4 and B 6; choosing B again changes neither.
    execute(context.db,
            "UPDATE locations SET is_primary = 1, row_version = row_version + 1, updated_at = ? "
            "WHERE workspace_id = ? AND id = ? AND is_primary = 0",
            now, workspace_id, current["id"].get<std::string>());
  });
}

void archive(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  change_location(context, [&](const nlohmann::json& current, const std::string& now) {
    // Keeps the primary location in place: its flag moves only when make_primary gives it to
    // another one, so archiving can't leave the workspace without one.
    if (current["is_primary"].get<bool>())
      throw ApiError::conflict("location_primary",
                               "The primary location can’t be archived. Make another location primary first.");
    // Archiving an archived location matches no row, so the first archived_at and the row_version
    // stay, and the answer is the unchanged record.
    execute(context.db,
            "UPDATE locations SET archived_at = ?, row_version = row_version + 1, updated_at = ? "
            "WHERE workspace_id = ? AND id = ? AND archived_at IS NULL",
            now, now, workspace_id, current["id"].get<std::string>());
  });
}

void restore(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  change_location(context, [&](const nlohmann::json& current, const std::string& now) {
    // Leaves is_primary alone: a location had to lose the flag before it could be archived, so it
    // comes back as an ordinary one. Restoring an active location changes nothing.
    execute(context.db,
            "UPDATE locations SET archived_at = NULL, row_version = row_version + 1, updated_at = ? "
            "WHERE workspace_id = ? AND id = ? AND archived_at IS NOT NULL",
            now, workspace_id, current["id"].get<std::string>());
  });
}

}  // namespace

void install_location_routes(ApiRouter& router) {
  // The group takes a single path segment, which the handlers read as path_param(1); the three
  // actions below append their own word to it.
  const std::string one = "/api/v1/locations/([^/]+)";
  router.get("/api/v1/locations", Access::tenant(Role::read_only), list_answer({"locations"}, list_locations));
  router.post("/api/v1/locations", Access::tenant(Role::admin), create_location);
  router.put(one, Access::tenant(Role::admin), update_location);
  router.post(one + "/primary", Access::tenant(Role::admin), make_primary);
  router.post(one + "/archive", Access::tenant(Role::admin), archive);
  router.post(one + "/restore", Access::tenant(Role::admin), restore);
}

}  // namespace qmh::service
