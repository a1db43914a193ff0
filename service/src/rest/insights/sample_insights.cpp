/*
 * Seeds a fixed history into the activity log by walking one constant table and appending an entry
 * per row. Each row names its entity and carries the query that reads that entity's label, so
 * labels come from the records already seeded rather than from copies kept here. Times are counted
 * back from the moment the caller passes in.
 */
#include "rest/insights/sample_insights.h"

#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>

#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/customers/sample_customers.h"
#include "rest/inventory/sample_inventory.h"

namespace qmh::service::sample {
namespace {

constexpr std::int64_t kHour = 3600;

struct SampleEntry {
  const char* workspace_id;
  const char* actor_identity;
  const char* actor_name;  // nullptr: none
  const char* entity_type;
  const char* entity_id;
  // The label as the entity's own table names it: its column, nullptr for none.
  const char* label_sql;
  const char* action;
  // Hours before the seeding moment: 150 is stored as now minus 540000 seconds.
  std::int64_t hours_ago;
};

constexpr const char* kInvoiceNumber = "SELECT invoice_number FROM invoices WHERE id = ?";
constexpr const char* kSku = "SELECT sku FROM products WHERE id = ?";
constexpr const char* kCategoryName = "SELECT name FROM categories WHERE id = ?";
constexpr const char* kCustomerName = "SELECT name FROM customers WHERE id = ?";
constexpr const char* kEmailedInvoiceId = "5eed0000-0000-4000-8000-0000000f0003";
constexpr const char* kPaidInvoiceId = "5eed0000-0000-4000-8000-0000000f0006";

// A row's query must read the table its entity id belongs to, or label_of finds no row and the
// entry gets no label. An invoice's later steps have smaller hours, as with created at 120 and
// sent at 119.
const SampleEntry kEntries[] = {
    {kHarborWorkspaceId, kOwnerId, "Olivia Owner", "TenantInventory", kImpactDriverId, kSku, "create", 150},
    {kHarborWorkspaceId, kApiKeyActor, nullptr, "ProductCategory", kPowerToolsCategoryId, kCategoryName, "update",
     126},
    {kHarborWorkspaceId, kStaffId, "Sam Staff", "Invoice", kEmailedInvoiceId, kInvoiceNumber, "create", 120},
    {kHarborWorkspaceId, kStaffId, "Sam Staff", "Invoice", kEmailedInvoiceId, kInvoiceNumber, "send", 119},
    {kHarborWorkspaceId, kAdminId, "Adam Admin", "Customer", kDanaWhitfieldId, kCustomerName, "update", 72},
    {kHarborWorkspaceId, kDeletedUserId, nullptr, "Invoice", kPaidInvoiceId, kInvoiceNumber, "status_change", 30},
    {kHarborWorkspaceId, kAccountantId, "Ava Accountant", "Invoice", kPaidInvoiceId, kInvoiceNumber, "payment", 29},
    {kNorthwindWorkspaceId, kTwoWorkspacesId, "Max Multi", "Invoice", "5eed0000-0000-4000-8000-0000000f0101",
     kInvoiceNumber, "create", 48},
};
// The one extra row is Northwind's, so adding a Harbor row means raising kHarborActivityCount too.
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == kHarborActivityCount + 1);

// No label when the entry has no query or the entity is not in the database; a missing record does
// not stop the seeding.
std::optional<std::string> label_of(SQLite::Database& db, const SampleEntry& entry) {
  if (!entry.label_sql) return std::nullopt;
  SQLite::Statement row(db, entry.label_sql);
  row.bind(1, entry.entity_id);
  return row.executeStep() ? optional_text(row.getColumn(0)) : std::nullopt;
}

}  // namespace

// The size is ignored: the same rows are written for each sample size.
void seed_insights(SQLite::Database& db, std::int64_t now, SampleSize) {
  for (const auto& entry : kEntries)
    append_activity(db, entry.workspace_id, {entry.actor_identity, nullable(entry.actor_name)},
                    {entry.entity_type, entry.entity_id, label_of(db, entry), entry.action},
                    now - entry.hours_ago * kHour);
}

}  // namespace qmh::service::sample
