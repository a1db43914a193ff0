#include "rest/workspace/workspace_schema.h"

namespace qmh::service {
namespace {

// At most one pending invitation per address and workspace; accepted and
// revoked ones stay as history.
constexpr const char* kInvitations = R"sql(
CREATE TABLE workspace_invitations (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  email TEXT NOT NULL COLLATE NOCASE,
  role TEXT NOT NULL CHECK (role IN ('owner', 'admin', 'accountant', 'staff', 'read_only')),
  status TEXT NOT NULL DEFAULT 'pending' CHECK (status IN ('pending', 'accepted', 'revoked')),
  invited_by TEXT REFERENCES users(id) ON DELETE SET NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX workspace_invitations_one_pending
  ON workspace_invitations(workspace_id, email) WHERE status = 'pending';
-- Invitation mail goes here instead of being sent; a test control reads it.
CREATE TABLE invitation_outbox (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  invitation_id TEXT NOT NULL,
  workspace_id TEXT NOT NULL,
  recipient TEXT NOT NULL,
  role TEXT NOT NULL,
  sent_at TEXT NOT NULL
);
)sql";

constexpr const char* kMigrations[] = {kInvitations};

}  // namespace

// The script list has static storage, so the returned part can refer to it after this call ends.
SchemaPart workspace_schema() { return {"workspace", kMigrations}; }

}  // namespace qmh::service
