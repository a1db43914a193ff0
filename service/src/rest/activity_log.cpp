/*
 * Turns a change into one row of activity_log. The calls narrow step by step: log_row_activity
 * finds the label, log_activity adds the user, workspace and time from the request, and
 * append_activity writes the row. Nothing here opens a transaction, so the caller's covers the
 * entry.
 */
#include "rest/activity_log.h"

#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_diff.h"
#include "rest/user_names.h"

namespace qmh::service {

void append_activity(SQLite::Database& db, const std::string& workspace_id, const ActivityActor& actor,
                     const ActivityEntry& entry, std::int64_t at) {
  // The diff is bounded here, so entries from each of the three functions get the same limits. A
  // null diff is passed as an empty optional, not as the JSON text "null".
  execute(db,
          "INSERT INTO activity_log (id, workspace_id, actor_identity, actor_name, entity_type, entity_id, "
          "entity_label, action, diff, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          random_uuid(), workspace_id, actor.identity, actor.name, entry.entity_type, entry.entity_id,
          entry.entity_label, entry.action,
          entry.diff.is_null() ? std::optional<std::string>()
                               : std::optional<std::string>(bounded_activity_diff(entry.diff).dump()),
          iso_utc(at));
}

void log_activity(RequestContext& context, const ActivityEntry& entry) {
  const std::string& user_id = context.signed_in().id;
  append_activity(context.db, context.active_workspace().id, {user_id, user_display_name(context.db, user_id)}, entry,
                  context.now());
}

void log_row_activity(RequestContext& context, const ActivityLabel& label, const std::string& entity_type,
                      const std::string& entity_id, const std::string& action) {
  // SQL cannot bind a table or column name as a parameter, so both are joined into the text and
  // must never come from a request.
  SQLite::Statement row(context.db, std::string("SELECT ") + label.column + " FROM " + label.table +
                                        " WHERE id = ? AND workspace_id = ?");
  bind_all(row, entity_id, context.active_workspace().id);
  // A row that is not found still gets its entry, only without a label.
  auto text = row.executeStep() ? optional_text(row.getColumn(0)) : std::nullopt;
  log_activity(context, {entity_type, entity_id, text, action});
}

}  // namespace qmh::service
