/*
 * Looks a location id up among the workspace's own rows and throws a field error when it is not
 * there, for an id given directly or one taken from the query.
 */
#include "rest/location_check.h"

#include "rest/api_error.h"
#include "rest/workspace_row.h"

namespace qmh::service {

void require_location(SQLite::Database& db, const std::string& workspace_id, const std::string& location_id) {
  if (!workspace_has(db, "locations", workspace_id, location_id))
    throw ApiError::invalid_field("location_id", "names no location of this workspace.");
}

std::optional<std::string> query_location(RequestContext& context) {
  // A parameter that is present but empty is still checked, not treated as absent.
  if (!context.request.has_param("location_id")) return std::nullopt;
  std::string id = context.request.get_param_value("location_id");
  require_location(context.db, context.active_workspace().id, id);
  return id;
}

}  // namespace qmh::service
