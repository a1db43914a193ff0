// /api/v1/locations: the stores of the workspace, active ones unless
// include_archived=true.
#include <SQLiteCpp/Statement.h>

#include "db/prepared_statement.h"
#include "db/sql.h"
#include "rest/json_body.h"
#include "rest/workspace/workspace_routes.h"

namespace qmh::service {
namespace {

void list_locations(RequestContext& context) {
  bool include_archived = context.request.get_param_value("include_archived") == "true";
  PreparedStatement rows(context.db,
                         "SELECT id, name, address_line1, city, state, postal_code, phone, "
                         "is_primary, archived_at, row_version, created_at, updated_at "
                         "FROM locations WHERE workspace_id = ? AND (? OR archived_at IS NULL) "
                         "ORDER BY is_primary DESC, name COLLATE NOCASE, id");
  bind_all(rows, context.active_workspace().id, include_archived ? 1 : 0);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) {
    nlohmann::json location = {{"id", rows.getColumn(0).getString()},
                               {"name", rows.getColumn(1).getString()}};
    const char* fields[] = {"address_line1", "city", "state", "postal_code", "phone"};
    int column = 2;
    for (const char* field : fields) location[field] = text_or_null(optional_text(rows.getColumn(column++)));
    location["is_primary"] = rows.getColumn(7).getInt() != 0;
    location["archived_at"] = text_or_null(optional_text(rows.getColumn(8)));
    location["row_version"] = rows.getColumn(9).getInt64();
    location["created_at"] = rows.getColumn(10).getString();
    location["updated_at"] = rows.getColumn(11).getString();
    list.push_back(std::move(location));
  }
  context.send_json(200, list);
}

}  // namespace

void install_location_routes(ApiRouter& router) {
  router.get("/api/v1/locations", Access::tenant(Role::read_only), list_locations);
}

}  // namespace qmh::service
