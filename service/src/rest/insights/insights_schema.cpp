#include "rest/insights/insights_schema.h"

namespace qmh::service {
namespace {

// One line per write, appended in the write's own transaction. The actor's
// name is kept as it was, so an entry outlives its user; `sequence` orders
// the entries of one second.
constexpr const char* kActivityLog = R"sql(
CREATE TABLE activity_log (
  sequence INTEGER PRIMARY KEY,
  id TEXT NOT NULL UNIQUE,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  actor_identity TEXT NOT NULL,
  actor_name TEXT,
  entity_type TEXT NOT NULL,
  entity_id TEXT NOT NULL,
  entity_label TEXT,
  action TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX activity_log_newest_first ON activity_log(workspace_id, created_at DESC, sequence DESC);
)sql";

// What a change did to the fields it touched, as JSON {before, after}.
constexpr const char* kActivityDiff = R"sql(
ALTER TABLE activity_log ADD COLUMN diff TEXT;
CREATE INDEX activity_log_by_entity ON activity_log(workspace_id, entity_type, entity_id, created_at DESC, sequence DESC);
)sql";

constexpr const char* kMigrations[] = {kActivityLog, kActivityDiff};

}  // namespace

SchemaPart insights_schema() { return {"insights", kMigrations}; }

}  // namespace qmh::service
