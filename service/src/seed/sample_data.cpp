#include "seed/sample_data.h"

#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "idp/user_store.h"
#include "seed/sample_inventory.h"

namespace qmh::service::sample {
namespace {

struct SampleUser {
  const char* id;
  const char* username;
  const char* email;
  const char* name;
  const char* group;  // nullptr: no group
  const char* status;
  const char* password;
};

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

const SampleLocation kLocations[] = {
    {"5eed0000-0000-4000-8000-00000000c001", kHarborWorkspaceId, "Harbor Main Store",
     "12 Wharf Street", "Portland", "ME", "04101", "(207) 555-0142", true, false},
    {"5eed0000-0000-4000-8000-00000000c002", kHarborWorkspaceId, "North Branch", "88 Forest Avenue",
     "Bangor", "ME", "04401", "(207) 555-0188", false, false},
    {"5eed0000-0000-4000-8000-00000000c003", kHarborWorkspaceId, "Harbor Outlet", "5 Mill Road",
     "Portsmouth", "NH", "03801", nullptr, false, false},
    {"5eed0000-0000-4000-8000-00000000c004", kHarborWorkspaceId, "Old Pier Kiosk", "1 Pier Way",
     "Portland", "ME", "04101", nullptr, false, true},
    {"5eed0000-0000-4000-8000-00000000c005", kNorthwindWorkspaceId, "Northwind Studio Shop",
     "400 Lake Avenue", "Burlington", "VT", "05401", "(802) 555-0117", true, false},
};

std::optional<std::string> maybe(const char* text) {
  return text ? std::optional<std::string>(text) : std::nullopt;
}

}  // namespace

void seed(SQLite::Database& db, const PoolSettings& pool, std::int64_t now) {
  std::string stamp = iso_utc(now);
  for (const auto& user : kUsers) {
    // The display name is what the app greets by; it starts as the pool's name.
    NewUser record{user.id, user.username, user.email, true, std::string(user.name), std::string(user.name),
                   user.status, srp::make_verifier(pool.pool_name(), user.username, user.password), {}};
    if (user.group) record.groups.push_back(user.group);
    insert_user(db, record, stamp);
  }
  for (const auto& ws : kWorkspaces) {
    SQLite::Statement insert(db,
                             "INSERT INTO workspaces (id, name, slug, business_name, address_line1, "
                             "city, state, postal_code, phone, email, tax_id, created_at, updated_at) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, ws.id);
    insert.bind(2, ws.name);
    insert.bind(3, ws.slug);
    insert.bind(4, ws.name);
    bind_optional(insert, 5, maybe(ws.address_line1));
    bind_optional(insert, 6, maybe(ws.city));
    bind_optional(insert, 7, maybe(ws.state));
    bind_optional(insert, 8, maybe(ws.postal_code));
    bind_optional(insert, 9, maybe(ws.phone));
    bind_optional(insert, 10, maybe(ws.email));
    bind_optional(insert, 11, maybe(ws.tax_id));
    insert.bind(12, stamp);
    insert.bind(13, stamp);
    insert.exec();
  }
  for (const auto& member : kMembers) {
    SQLite::Statement insert(db,
                             "INSERT INTO workspace_members (workspace_id, user_id, role, created_at) "
                             "VALUES (?, ?, ?, ?)");
    insert.bind(1, member.workspace_id);
    insert.bind(2, member.user_id);
    insert.bind(3, member.role);
    insert.bind(4, stamp);
    insert.exec();
  }
  for (const auto& location : kLocations) {
    SQLite::Statement insert(db,
                             "INSERT INTO locations (id, workspace_id, name, address_line1, city, "
                             "state, postal_code, phone, is_primary, archived_at, created_at, "
                             "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, location.id);
    insert.bind(2, location.workspace_id);
    insert.bind(3, location.name);
    bind_optional(insert, 4, maybe(location.address_line1));
    bind_optional(insert, 5, maybe(location.city));
    bind_optional(insert, 6, maybe(location.state));
    bind_optional(insert, 7, maybe(location.postal_code));
    bind_optional(insert, 8, maybe(location.phone));
    insert.bind(9, location.primary ? 1 : 0);
    bind_optional(insert, 10, location.archived ? std::optional<std::string>(stamp) : std::nullopt);
    insert.bind(11, stamp);
    insert.bind(12, stamp);
    insert.exec();
  }
  seed_inventory(db, now);
}

}  // namespace qmh::service::sample
