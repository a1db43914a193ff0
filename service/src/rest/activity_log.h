#pragma once
// The workspace's activity log: every write appends one entry through
// log_activity, inside the write's transaction, so an entry exists exactly
// when its change was committed.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "rest/request_context.h"

namespace qmh::service {

struct ActivityEntry {
  // "TenantInventory", "ProductCategory", "Invoice", "Customer", "Return", "Waiver", "StockTransfer", ...
  std::string entity_type;
  std::string entity_id;
  // What a reader calls the entity: an invoice number, a SKU, a name; none when it has no such name.
  std::optional<std::string> entity_label;
  // "create", "update", "delete", "status_change", "payment", "sign", "void", "send", ...
  std::string action;
  // {before, after} of the fields the change touched; null when the entry tells no fields.
  nlohmann::json diff = nullptr;
};

// Who wrote: the user's id, and the name they had then (none for a user without one).
struct ActivityActor {
  std::string identity;
  std::optional<std::string> name;
};

// Appends the entry for the request's signed-in user in its workspace at the request's time.
void log_activity(RequestContext& context, const ActivityEntry& entry);

// The column that names a row of a table, both written in code.
struct ActivityLabel {
  const char* table;
  const char* column;
};

// Appends the entry of a write that does not hold the entity's label: it is
// read from the row `entity_id` of the request's workspace, so a delete logs
// before its row goes.
void log_row_activity(RequestContext& context, const ActivityLabel& label, const std::string& entity_type,
                      const std::string& entity_id, const std::string& action);

// Appends an entry as given; the sample data writes its history so.
void append_activity(SQLite::Database& db, const std::string& workspace_id, const ActivityActor& actor,
                     const ActivityEntry& entry, std::int64_t at);

}  // namespace qmh::service
