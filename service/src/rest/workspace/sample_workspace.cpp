/*
 * Inserts one staff invitation under a fixed id, stamped with the time passed in. Its status is
 * the table's default, and the sample size makes no difference.
 */
#include "rest/workspace/sample_workspace.h"

#include "clock.h"
#include "db/sql.h"

namespace qmh::service::sample {

void seed_workspace(SQLite::Database& db, std::int64_t now, SampleSize) {
  std::string stamp = iso_utc(now);
  execute(db,
          "INSERT INTO workspace_invitations (id, workspace_id, email, role, invited_by, created_at, updated_at) "
          "VALUES (?, ?, ?, 'staff', ?, ?, ?)",
          kPendingInvitationId, kHarborWorkspaceId, kPendingInvitationEmail, kOwnerId, stamp, stamp);
}

}  // namespace qmh::service::sample
