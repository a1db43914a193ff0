#pragma once
// The older audit page's shapes: history rows and a summary of counts, the
// detail with its units sorted into verified, missing and unaccounted, and
// one unit as a row of those lists.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <string>

#include "rest/audits/audit_store.h"

namespace qmh::service {

nlohmann::json classic_audit_summary(SQLite::Database& db, const std::string& audit_id);

// The history row with the summary's four counts, and the summary itself.
nlohmann::json classic_audit_row(SQLite::Database& db, const AuditRow& audit);

nlohmann::json classic_audit_detail(SQLite::Database& db, const AuditRow& audit);

nlohmann::json classic_audit_unit(SQLite::Database& db, const std::string& unit_id);

}  // namespace qmh::service
