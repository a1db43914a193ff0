#pragma once
// The suite's audit record: the count with every expected unit and every count entry.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include "rest/audits/audit_store.h"

namespace qmh::service {

nlohmann::json audit_record(SQLite::Database& db, const AuditRow& audit);

}  // namespace qmh::service
