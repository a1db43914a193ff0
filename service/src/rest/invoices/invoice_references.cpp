/*
 * Checks the customer and representative ids in a request body against the workspace's rows, field
 * by field. An id passes when the workspace has it or, on an update, when the stored invoice
 * already holds that same value in that same column. The first field that fails throws, so a later
 * one is not looked at. The check writes nothing and belongs before the caller's first write.
 */
#include "rest/invoices/invoice_references.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

constexpr std::size_t kIdChars = 64;

// Field and the table it points into; both are ours, never the request's.
struct Reference {
  const char* field;
  const char* table;
  const char* refusal;
};

constexpr Reference kReferences[] = {
    {"customer_id", "customers", "names no customer of this workspace."},
    {"representative_id", "representatives", "names no representative of this workspace."},
};

bool invoice_names(SQLite::Database& db, const std::string& invoice_id, const char* field, const std::string& id) {
  SQLite::Statement row(db, std::string("SELECT 1 FROM invoices WHERE id = ? AND ") + field + " = ?");
  bind_all(row, invoice_id, id);
  return row.executeStep();
}

}  // namespace

void require_invoice_references(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& body,
                                const std::optional<std::string>& invoice_id) {
  for (const auto& reference : kReferences) {
    auto id = optional_text_field(body, reference.field, kIdChars);
    // No id to check means the field passes, so a reference may be left out.
    if (!id || workspace_has(db, reference.table, workspace_id, *id)) continue;
    if (invoice_id && invoice_names(db, *invoice_id, reference.field, *id)) continue;
    throw ApiError::invalid_field(reference.field, reference.refusal);
  }
}

}  // namespace qmh::service
