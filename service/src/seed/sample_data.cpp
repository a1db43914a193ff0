/*
 * Fills a new database from constant tables of users, workspaces, members and stores. The tables
 * refer to each other by the id constants of the header, and seed() walks them so that a row comes
 * after those it names. Every row gets the same time stamp, and the commit is left to the caller.
 */
#include "seed/sample_data.h"

#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "idp/user_store.h"

namespace qmh::service::sample {
namespace {

// One user as written in code. The fields are string literals, and seed() turns them into the
// record that is stored.
struct SampleUser {
  const char* id;
  const char* username;
  const char* email;
  const char* name;
  const char* group;  // nullptr: no group
  // Stored as given. The one user with kForceChangePassword is also the one with the temporary
  // password, so keep the two together.
  const char* status;
  // Plain text only in this table; seed() passes a verifier made from it to the user record.
  const char* password;
};

// The group is set apart from the workspace roles in kMembers: max.multi is in "Admins" here, yet
// is admin of one workspace and owner of the other.
const SampleUser kUsers[] = {
    {kOwnerId, "olivia.owner", "olivia.owner@harbor-goods.example", "Olivia Owner", "Owners",
     user_status::kConfirmed, kPassword},
    {kAdminId, "adam.admin", "adam.admin@harbor-goods.example", "Adam Admin", "Admins",
     user_status::kConfirmed, kPassword},
    {kAccountantId, "ava.accountant", "ava.accountant@harbor-goods.example", "Ava Accountant",
     "Accountants", user_status::kConfirmed, kPassword},
    {kStaffId, "sam.staff", "sam.staff@harbor-goods.example", "Sam Staff", "Staff",
     user_status::kConfirmed, kPassword},
    {kReadOnlyId, "rita.readonly", "rita.readonly@harbor-goods.example", "Rita Readonly",
     "ReadOnly", user_status::kConfirmed, kPassword},
    {kTwoWorkspacesId, "max.multi", "max.multi@harbor-goods.example", "Max Multi", "Admins",
     user_status::kConfirmed, kPassword},
    {kNewPasswordId, "nina.newpass", "nina.newpass@harbor-goods.example", "Nina Newpass", "Staff",
     user_status::kForceChangePassword, kTemporaryPassword},
    {kNoWorkspaceId, "wes.noworkspace", "wes.noworkspace@example.com", "Wes Noworkspace", nullptr,
     user_status::kConfirmed, kPassword},
};

// The id, name and slug are bound directly and must be set. The fields from address_line1 on go
// through nullable() and may be nullptr, as the second workspace's tax_id is.
struct SampleWorkspace {
  const char* id;
  const char* name;
  const char* slug;
  const char* address_line1;
  const char* city;
  const char* state;
  const char* postal_code;
  const char* phone;
  const char* email;
  const char* tax_id;
};

const SampleWorkspace kWorkspaces[] = {
    {kHarborWorkspaceId, "Harbor Goods", "harbor-goods", "12 Wharf Street", "Portland", "ME",
     "04101", "(207) 555-0142", "hello@harbor-goods.example", "01-2345678"},
    {kNorthwindWorkspaceId, "Northwind Studio", "northwind-studio", "400 Lake Avenue", "Burlington",
     "VT", "05401", "(802) 555-0117", "studio@northwind.example", nullptr},
};

struct SampleMember {
  const char* workspace_id;
  const char* user_id;
  const char* role;
};

// A user listed twice belongs to two workspaces, as kTwoWorkspacesId does. kNoWorkspaceId is left
// out on purpose of its role: adding it here would remove the only user without a workspace.
const SampleMember kMembers[] = {
    {kHarborWorkspaceId, kOwnerId, "owner"},
    {kHarborWorkspaceId, kAdminId, "admin"},
    {kHarborWorkspaceId, kAccountantId, "accountant"},
    {kHarborWorkspaceId, kStaffId, "staff"},
    {kHarborWorkspaceId, kReadOnlyId, "read_only"},
    {kHarborWorkspaceId, kTwoWorkspacesId, "admin"},
    {kHarborWorkspaceId, kNewPasswordId, "staff"},
    {kNorthwindWorkspaceId, kTwoWorkspacesId, "owner"},
};

// The address and phone may be nullptr. Both flags are plain here, but seed() stores archived as a
// time and not as a flag.
struct SampleLocation {
  const char* id;
  const char* workspace_id;
  const char* name;
  const char* address_line1;
  const char* city;
  const char* state;
  const char* postal_code;
  const char* phone;
  bool primary;
  bool archived;
};

// Each workspace has exactly one primary store, and only the Old Pier Kiosk is archived. Keep a
// new store's workspace_id among the ids in kWorkspaces.
const SampleLocation kLocations[] = {
    {kHarborMainStoreId, kHarborWorkspaceId, "Harbor Main Store",
     "12 Wharf Street", "Portland", "ME", "04101", "(207) 555-0142", true, false},
    {kNorthBranchId, kHarborWorkspaceId, "North Branch", "88 Forest Avenue",
     "Bangor", "ME", "04401", "(207) 555-0188", false, false},
    {kHarborOutletId, kHarborWorkspaceId, "Harbor Outlet", "5 Mill Road",
     "Portsmouth", "NH", "03801", nullptr, false, false},
    {kOldPierKioskId, kHarborWorkspaceId, "Old Pier Kiosk", "1 Pier Way",
     "Portland", "ME", "04101", nullptr, false, true},
    // A store in a state with sales tax, for the invoice form's state zone.
    {kTexasDepotId, kHarborWorkspaceId, "Texas Depot", "300 Congress Avenue",
     "Austin", "TX", "78701", nullptr, false, false},
    {kNorthwindShopId, kNorthwindWorkspaceId, "Northwind Studio Shop",
     "400 Lake Avenue", "Burlington", "VT", "05401", "(802) 555-0117", true, false},
};

}  // namespace

// Plain inserts with fixed ids, meant to run once: nothing here skips or updates a row that is
// already present.
void seed(SQLite::Database& db, const PoolSettings& pool, std::int64_t now) {
  // Taken once, so created_at and updated_at are equal on the workspace and store rows.
  std::string stamp = iso_utc(now);
  // The verifier is computed from the pool name, the username and the password together, so a
  // change to one of them needs a new verifier.
  for (const auto& user : kUsers) {
    // The display name is what the app greets by; it starts as the pool's name.
    NewUser record{user.id, user.username, user.email, true, std::string(user.name), std::string(user.name),
                   user.status, srp::make_verifier(pool.pool_name(), user.username, user.password), {}};
    // A nullptr must not reach push_back, which would build a string from it; a user without a
    // group keeps the empty list.
    if (user.group) record.groups.push_back(user.group);
    insert_user(db, record, stamp);
  }
  // The name is bound twice, since business_name starts out equal to it. Values are matched to
  // columns by position alone, so a new column needs its placeholder and its value at the same
  // place.
  for (const auto& ws : kWorkspaces)
    execute(db,
            "INSERT INTO workspaces (id, name, slug, business_name, address_line1, city, state, postal_code, "
            "phone, email, tax_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            ws.id, ws.name, ws.slug, ws.name, nullable(ws.address_line1), nullable(ws.city), nullable(ws.state),
            nullable(ws.postal_code), nullable(ws.phone), nullable(ws.email), nullable(ws.tax_id), stamp, stamp);
  // Members name users and workspaces by id, so this loop follows both of theirs.
  for (const auto& member : kMembers)
    execute(db, "INSERT INTO workspace_members (workspace_id, user_id, role, created_at) VALUES (?, ?, ?, ?)",
            member.workspace_id, member.user_id, member.role, stamp);
  // An archived store gets the seed's own stamp as archived_at, the others NULL. The kiosk
  // therefore counts as archived from the moment it was created.
  for (const auto& location : kLocations)
    execute(db,
            "INSERT INTO locations (id, workspace_id, name, address_line1, city, state, postal_code, phone, "
            "is_primary, archived_at, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            location.id, location.workspace_id, location.name, nullable(location.address_line1),
            nullable(location.city), nullable(location.state), nullable(location.postal_code),
            nullable(location.phone), location.primary ? 1 : 0,
            location.archived ? std::optional<std::string>(stamp) : std::nullopt, stamp, stamp);
}

}  // namespace qmh::service::sample
