#include "rest/stored_objects.h"

#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {

void send_stored_object(RequestContext& context, SQLite::Statement& found, const std::string& missing_message) {
  if (!found.executeStep()) throw ApiError::not_found(missing_message);
  const auto& data = found.getColumn(1);
  context.response.status = 200;
  context.response.set_content(static_cast<const char*>(data.getBlob()), static_cast<std::size_t>(data.getBytes()),
                               found.getColumn(0).getString());
}

void delete_stored_object(SQLite::Database& db, const std::string& workspace_id, const std::string& key) {
  execute(db, "DELETE FROM stored_objects WHERE object_key = ? AND workspace_id = ?", key, workspace_id);
}

}  // namespace qmh::service
