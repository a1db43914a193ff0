/*
 * Brings a database file up to the current schema and can empty it again. migrate() takes each
 * part's stored count from schema_versions, runs the migrations from that position on and stores
 * the new count, first for the core parts, then the list versions, then the caller's domains.
 * Nothing here opens a transaction, so a failure half way is undone only by the caller's rollback.
 * clear_all_tables() removes rows but leaves the tables, the migration counts and the list
 * versions as they are.
 */
#include "db/schema.h"

#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <string>
#include <vector>

#include "db/list_versions.h"
#include "db/sql.h"

namespace qmh::service {
namespace {

// NOCASE makes usernames and e-mails unique without regard to ASCII case, so 'Ann' and 'ann'
// collide. Deleting a user takes the groups, codes, outbox rows and refresh tokens along, provided
// the connection enforces foreign keys.
constexpr const char* kIdentity = R"sql(
CREATE TABLE users (
  id TEXT PRIMARY KEY,
  username TEXT NOT NULL UNIQUE COLLATE NOCASE,
  preferred_username TEXT UNIQUE COLLATE NOCASE,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  email_verified INTEGER NOT NULL DEFAULT 0,
  name TEXT,
  display_name TEXT,
  status TEXT NOT NULL CHECK (status IN ('UNCONFIRMED', 'CONFIRMED', 'FORCE_CHANGE_PASSWORD')),
  srp_salt BLOB NOT NULL,
  srp_verifier BLOB NOT NULL,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE user_groups (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  group_name TEXT NOT NULL,
  PRIMARY KEY (user_id, group_name)
);
CREATE TABLE verification_codes (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  purpose TEXT NOT NULL CHECK (purpose IN ('sign_up', 'forgot_password')),
  code TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  failed_attempts INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (user_id, purpose)
);
-- Codes go here instead of e-mail; the test controls read them back.
CREATE TABLE outbox (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  destination TEXT NOT NULL,
  purpose TEXT NOT NULL,
  code TEXT NOT NULL,
  sent_at TEXT NOT NULL
);
-- Only a digest of each refresh token is kept.
CREATE TABLE refresh_tokens (
  token_hash BLOB PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  auth_time INTEGER NOT NULL,
  expires_at INTEGER NOT NULL,
  revoked_at INTEGER
);
CREATE INDEX refresh_tokens_by_user ON refresh_tokens(user_id);
)sql";

// The partial index locations_one_primary covers only rows with is_primary = 1, so a workspace has
// at most one primary location but may have none. SQLite checks it row by row, so moving the flag
// means clearing the old row before setting the new one.
constexpr const char* kWorkspaces = R"sql(
CREATE TABLE workspaces (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  slug TEXT NOT NULL UNIQUE,
  business_name TEXT,
  address_line1 TEXT,
  address_line2 TEXT,
  city TEXT,
  state TEXT,
  postal_code TEXT,
  phone TEXT,
  email TEXT,
  tax_id TEXT,
  logo_key TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE workspace_members (
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  role TEXT NOT NULL CHECK (role IN ('owner', 'admin', 'accountant', 'staff', 'read_only')),
  created_at TEXT NOT NULL,
  PRIMARY KEY (workspace_id, user_id)
);
CREATE INDEX workspace_members_by_user ON workspace_members(user_id);
-- The answer of the first request with a key, replayed for its repeats.
CREATE TABLE idempotency_keys (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  scope TEXT NOT NULL,
  idempotency_key TEXT NOT NULL,
  request_hash BLOB NOT NULL,
  response_status INTEGER NOT NULL,
  response_body TEXT NOT NULL,
  created_at TEXT NOT NULL,
  PRIMARY KEY (user_id, scope, idempotency_key)
);
-- Objects uploaded through one-time upload addresses (workspace logos, product images).
CREATE TABLE stored_objects (
  object_key TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  upload_token_hash BLOB NOT NULL UNIQUE,
  content_type TEXT NOT NULL,
  max_length INTEGER NOT NULL,
  upload_expires_at INTEGER NOT NULL,
  data BLOB,
  uploaded_at TEXT
);
CREATE TABLE locations (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  address_line1 TEXT,
  city TEXT,
  state TEXT,
  postal_code TEXT,
  phone TEXT,
  is_primary INTEGER NOT NULL DEFAULT 0,
  archived_at TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX locations_by_workspace ON locations(workspace_id);
CREATE UNIQUE INDEX locations_one_primary ON locations(workspace_id) WHERE is_primary = 1;
)sql";

// Wrong codes and passwords and sent codes are counted per user and action,
// not on the code, which every resend replaced with a fresh count. A refresh
// token remembers the sign-in it belongs to, which its tokens name as origin_jti.
constexpr const char* kAttemptLimits = R"sql(
CREATE TABLE attempt_counts (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  action TEXT NOT NULL,
  window_started_at INTEGER NOT NULL,
  attempts INTEGER NOT NULL,
  refused_until INTEGER,
  PRIMARY KEY (user_id, action)
);
ALTER TABLE verification_codes DROP COLUMN failed_attempts;
ALTER TABLE refresh_tokens ADD COLUMN origin_jti TEXT;
)sql";

// A migration's position is the version it starts from: kIdentity takes the part from 0 to 1,
// kAttemptLimits from 1 to 2. Reordering or inserting in the middle would make existing files skip
// or repeat a script. Refresh tokens stored before the second one have a NULL origin_jti.
constexpr const char* kIdentityMigrations[] = {kIdentity, kAttemptLimits};
constexpr const char* kWorkspaceMigrations[] = {kWorkspaces};
// The tables every domain builds on: users, workspaces with their members
// and stores, remembered answers and uploaded objects.
constexpr SchemaPart kCoreParts[] = {{"identity", kIdentityMigrations}, {"workspaces", kWorkspaceMigrations}};

int stored_version(SQLite::Database& db, const char* part) {
  SQLite::Statement row(db, "SELECT version FROM schema_versions WHERE part = ?");
  bind_all(row, part);
  return row.executeStep() ? row.getColumn(0).getInt() : 0;
}

void apply(SQLite::Database& db, const SchemaPart& part) {
  auto version = static_cast<std::size_t>(stored_version(db, part.name));
  // A file with as many migrations as this list, or more, is left alone, so its count is never
  // lowered.
  if (version >= part.migrations.size()) return;
  // With 1 stored and 2 migrations, only index 1 runs. A script may hold several statements, which
  // exec() runs in full, while a prepared statement would take just the first.
  for (std::size_t i = version; i < part.migrations.size(); ++i) db.exec(part.migrations[i]);
  execute(db, "INSERT INTO schema_versions (part, version) VALUES (?, ?) ON CONFLICT (part) DO UPDATE SET version = excluded.version",
          part.name, static_cast<std::int64_t>(part.migrations.size()));
}

// Files made before each part counted its own migrations held the identity,
// workspace and inventory tables under one PRAGMA user_version of 3.
void adopt_single_counter(SQLite::Database& db) {
  if (db.execAndGet("PRAGMA user_version").getInt() != 3) return;
  // Version 1 marks each part's first migration as done, so kIdentity is not run on tables that
  // exist, while kAttemptLimits still is.
  for (const char* part : {"identity", "workspaces", "inventory"})
    execute(db, "INSERT INTO schema_versions (part, version) VALUES (?, 1)", part);
  // Zero makes the next start return above; at 3 the inserts would run again and break the primary
  // key on part.
  db.exec("PRAGMA user_version = 0");
}

}  // namespace

bool migrate(SQLite::Database& db, std::span<const SchemaPart> domain_parts) {
  // Counted before schema_versions is created, which would itself make a new file look used.
  bool fresh = db.execAndGet("SELECT COUNT(*) FROM sqlite_master").getInt() == 0;
  db.exec("CREATE TABLE IF NOT EXISTS schema_versions (part TEXT PRIMARY KEY, version INTEGER NOT NULL)");
  adopt_single_counter(db);
  // The triggers are dropped before the migrations and made again once the parts have their
  // tables, so migrations run without them.
  drop_list_version_triggers(db);
  for (const auto& part : kCoreParts) apply(db, part);
  apply(db, list_versions_schema());
  for (const auto& part : domain_parts) apply(db, part);
  make_list_version_triggers(db);
  return fresh;
}

void clear_all_tables(SQLite::Database& db) {
  // Order does not matter once foreign keys are checked at commit only.
  db.exec("PRAGMA defer_foreign_keys = ON");
  // Names are gathered before the first delete. schema_versions is skipped because without its
  // counts the next migrate() would create tables that exist; skipping sqlite_ tables keeps
  // sqlite_sequence, so outbox ids go on rising.
  std::vector<std::string> tables;
  // A virtual table is emptied through itself, never through its shadow tables.
  SQLite::Statement names(db, "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type IN ('table', 'virtual') "
                              "AND name NOT LIKE 'sqlite_%' AND name <> 'schema_versions'");
  // The list versions keep counting across a reset, so no version is ever given twice.
  while (names.executeStep())
    if (!is_list_version_table(names.getColumn(0).getString())) tables.push_back(names.getColumn(0).getString());
  // The names come from the schema itself, never from a request.
  for (const auto& table : tables) db.exec("DELETE FROM \"" + table + "\"");
}

}  // namespace qmh::service
