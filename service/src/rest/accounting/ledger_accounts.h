#pragma once
// The accounts of a workspace's chart as the journal and the routes read them.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qmh::service {

struct LedgerAccountRow {
  std::string id;
  std::string code;
  std::string name;
  std::string type;
  bool is_active;
};

std::optional<LedgerAccountRow> find_ledger_account(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// The account's answer; 404 when the workspace has none of that id.
nlohmann::json ledger_account_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

nlohmann::json ledger_account_list(SQLite::Database& db, const std::string& workspace_id);

}  // namespace qmh::service
