/*
 * Counts writes per workspace and table through generated triggers, and turns the counts into a
 * text that tells whether a list may have changed. make_list_version_triggers reads the live
 * schema, asks owner_of for an SQL expression naming each row's workspace, and wraps it in the
 * statements from bump. From then on SQLite does the counting inside each write, and list_version
 * only reads the totals. At a schema change the triggers must be dropped first and made again
 * afterwards, because their text depends on the columns and foreign keys found.
 */
#include "db/list_versions.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "db/sql.h"

namespace qmh::service {
namespace {

// workspace_id '' holds the versions of rows no workspace owns (users, and
// child rows whose parent is already gone). Rows are never deleted, not even
// by a reset, so a version only ever grows; the origin tells one database
// file's versions from another's.
constexpr const char* kListVersions = R"sql(
CREATE TABLE list_versions (
  workspace_id TEXT NOT NULL,
  source TEXT NOT NULL,
  version INTEGER NOT NULL,
  PRIMARY KEY (workspace_id, source)
) WITHOUT ROWID;
CREATE TABLE list_version_origin (id TEXT NOT NULL);
INSERT INTO list_version_origin (id) VALUES (lower(hex(randomblob(16))));
)sql";

constexpr const char* kListVersionMigrations[] = {kListVersions};
// drop_list_version_triggers finds its triggers by this prefix alone, so no other trigger may
// start with it, and changing it would leave the old ones in existing files.
constexpr const char* kTriggerPrefix = "list_version_";

// Names cannot be bound as parameters, so they are quoted, with inner quotes doubled: a"b becomes
// "a""b".
std::string sql_name(const std::string& name) {
  std::string text = "\"";
  for (char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

// Trigger bodies cannot hold bound parameters, so the table name goes in as a quoted string: o'k
// becomes 'o''k'.
std::string literal(const std::string& text) {
  std::string quoted_text = "'";
  for (char c : text) quoted_text += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted_text + "'";
}

std::vector<std::string> column_names(SQLite::Database& db, const std::string& table) {
  std::vector<std::string> names;
  SQLite::Statement columns(db, "SELECT name FROM pragma_table_info(?)");
  bind_all(columns, table);
  while (columns.executeStep()) names.push_back(columns.getColumn(0).getString());
  return names;
}

bool has_column(SQLite::Database& db, const std::string& table, const std::string& column) {
  auto names = column_names(db, table);
  return std::find(names.begin(), names.end(), column) != names.end();
}

// The parent's column a one-column foreign key names; its primary key when the key names none.
std::optional<std::string> referenced_column(SQLite::Database& db, const std::string& parent, const SQLite::Column& to) {
  if (!to.isNull()) return to.getString();
  // pk numbers the columns of the primary key from 1, so a column with pk = 2 means a composite
  // key, which a single column cannot match; that case yields nothing.
  SQLite::Statement key(db, "SELECT name FROM pragma_table_info(?) WHERE pk = 1 AND NOT EXISTS "
                            "(SELECT 1 FROM pragma_table_info(?) WHERE pk = 2)");
  bind_all(key, parent, parent);
  if (!key.executeStep()) return std::nullopt;
  return key.getColumn(0).getString();
}

// The SQL giving the workspace that owns `row` (NEW or OLD) of the table:
// its own workspace_id, else that of the first parent row that has one.
std::string owner_of(SQLite::Database& db, const std::string& table, const std::string& row) {
  // A workspace row owns itself, so its own id is the answer.
  if (table == "workspaces") return row + ".id";
  if (has_column(db, table, "workspace_id")) return row + ".workspace_id";
  // seq counts the columns within one foreign key, so any seq above 0 marks a multi-column key,
  // and those are left out. ORDER BY id keeps the choice of parent the same from run to run.
  SQLite::Statement keys(db, "SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?) k WHERE NOT EXISTS "
                             "(SELECT 1 FROM pragma_foreign_key_list(?) o WHERE o.id = k.id AND o.seq > 0) ORDER BY id");
  bind_all(keys, table, table);
  while (keys.executeStep()) {
    std::string parent = keys.getColumn(0).getString();
    std::string from = keys.getColumn(1).getString();
    if (parent == "workspaces") return row + "." + sql_name(from);
    // Only direct parents are considered; a workspace reachable through a grandparent is not
    // looked for.
    if (!has_column(db, parent, "workspace_id")) continue;
    auto to = referenced_column(db, parent, keys.getColumn(2));
    if (!to) continue;
    // For a table whose order_id references orders(id), this gives (SELECT workspace_id FROM
    // "orders" WHERE "id" = NEW."order_id").
    return "(SELECT workspace_id FROM " + sql_name(parent) + " WHERE " + sql_name(*to) + " = " + row + "." + sql_name(from) + ")";
  }
  // bump turns NULL into '', and list_version adds the '' counts to those of whichever workspace
  // it is asked about.
  return "NULL";
}

// On the first write for a pair the UPDATE matches nothing and the INSERT adds a row with 1; on
// the second the UPDATE makes it 2 and the guard stops the INSERT.
std::string bump(const std::string& owner, const std::string& table) {
  std::string workspace = "IFNULL(" + owner + ", '')";
  std::string source = literal(table);
  // An update and a guarded insert rather than an upsert: the statement that
  // fires a trigger imposes its own conflict policy (OR IGNORE) on the trigger's.
  return "UPDATE list_versions SET version = version + 1 WHERE workspace_id = " + workspace + " AND source = " + source +
         ";\n  INSERT INTO list_versions (workspace_id, source, version) SELECT " + workspace + ", " + source +
         ", 1 WHERE NOT EXISTS (SELECT 1 FROM list_versions WHERE workspace_id = " + workspace + " AND source = " + source +
         ");\n";
}

std::vector<std::string> data_tables(SQLite::Database& db) {
  std::vector<std::string> tables;
  // type = 'table' leaves out views and virtual tables.
  SQLite::Statement names(db, "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
                              "AND name NOT LIKE 'sqlite_%' AND name <> 'schema_versions' ORDER BY name");
  while (names.executeStep()) {
    std::string name = names.getColumn(0).getString();
    // A trigger on list_versions would count the counting itself.
    if (!is_list_version_table(name)) tables.push_back(name);
  }
  return tables;
}

std::string trigger_name(const std::string& table, const char* event) { return kTriggerPrefix + table + "_" + event; }

}  // namespace

SchemaPart list_versions_schema() { return {"list_versions", kListVersionMigrations}; }

bool is_list_version_table(std::string_view table) {
  return table == "list_versions" || table == "list_version_origin";
}

void drop_list_version_triggers(SQLite::Database& db) {
  // The names are collected first, so the schema is not changed while it is still being read.
  std::vector<std::string> names;
  // substr compares the prefix literally, where LIKE would treat its underscores as wildcards.
  SQLite::Statement triggers(db, "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND substr(name, 1, ?) = ?");
  bind_all(triggers, static_cast<int>(std::string_view(kTriggerPrefix).size()), std::string(kTriggerPrefix));
  while (triggers.executeStep()) names.push_back(triggers.getColumn(0).getString());
  for (const auto& name : names) db.exec("DROP TRIGGER " + sql_name(name));
}

// Needs the old triggers gone, as CREATE TRIGGER fails on a name already taken. SQLite fires
// triggers per row, so an update of ten rows raises the version by ten.
void make_list_version_triggers(SQLite::Database& db) {
  for (const auto& table : data_tables(db)) {
    std::string on = " ON " + sql_name(table) + " BEGIN\n  ";
    db.exec("CREATE TRIGGER " + sql_name(trigger_name(table, "insert")) + " AFTER INSERT" + on +
            bump(owner_of(db, table, "NEW"), table) + "END");
    // Rows never move between workspaces: the new row's owner is the old one's.
    db.exec("CREATE TRIGGER " + sql_name(trigger_name(table, "update")) + " AFTER UPDATE" + on +
            bump(owner_of(db, table, "NEW"), table) + "END");
    // A deleted row has no NEW, so its owner comes from OLD.
    db.exec("CREATE TRIGGER " + sql_name(trigger_name(table, "delete")) + " AFTER DELETE" + on +
            bump(owner_of(db, table, "OLD"), table) + "END");
  }
}

// With id "ab", items at 3 in the workspace and 2 under '', and orders never written, the tables
// {items, orders} give "ab:5:0". The counts follow the order of tables, so texts are comparable
// only for the same list in the same order.
std::string list_version(SQLite::Database& db, const std::string& workspace_id, std::span<const std::string> tables) {
  PreparedStatement origin(db, "SELECT id FROM list_version_origin");
  std::string version = origin.executeStep() ? origin.getColumn(0).getString() : "";
  PreparedStatement rows(db, "SELECT source, SUM(version) FROM list_versions WHERE workspace_id IN (?, '') AND source IN (" +
                                 placeholders(tables.size()) + ") GROUP BY source");
  rows.bind(1, workspace_id);
  // Parameter 1 is the workspace, so the tables start at 2.
  for (std::size_t i = 0; i < tables.size(); ++i) rows.bind(static_cast<int>(i + 2), tables[i]);
  std::map<std::string, std::int64_t> versions;
  while (rows.executeStep()) versions[rows.getColumn(0).getString()] = rows.getColumn(1).getInt64();
  // A table with no row yet is created in the map as 0.
  for (const auto& table : tables) version += ":" + std::to_string(versions[table]);
  return version;
}

void require_versioned_tables(SQLite::Database& db, std::span<const std::string> tables) {
  for (const auto& table : tables) {
    // Looking for the insert trigger is enough, since the three are made together. Without this
    // check a misspelt table would sit at 0 for good and its list would seem never to change.
    SQLite::Statement trigger(db, "SELECT 1 FROM sqlite_schema WHERE type = 'trigger' AND name = ?");
    bind_all(trigger, trigger_name(table, "insert"));
    if (!trigger.executeStep()) throw std::logic_error("a list reads " + table + ", which is no table with a version");
  }
}

}  // namespace qmh::service
