#pragma once
// The journal's entries: reading them with their lines, the checks every
// entry passes whatever the client did, and writing them numbered.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmh::service {

struct EntryLine {
  std::string account_id;
  std::int64_t debit_cents = 0;
  std::int64_t credit_cents = 0;
  std::optional<std::string> memo;
};

struct EntryValues {
  std::string date;
  std::string description;
  bool post = false;
  std::vector<EntryLine> lines;
};

struct EntryLink {
  std::string type;
  std::optional<std::string> id;
  std::optional<std::string> label;
};

struct NewEntry {
  EntryValues values;
  std::optional<EntryLink> link;
  std::optional<std::string> reverses_id;
  std::optional<std::string> created_by;
};

// An entry's body read and checked in the app's order: date, description,
// two lines, each line (account, then amounts), balance, closed period.
EntryValues checked_entry_body(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& body);

// The checks of a stored entry about to be posted: its lines, accounts and balance.
void check_entry_lines(SQLite::Database& db, const std::string& workspace_id, const std::vector<EntryLine>& lines);

bool in_closed_period(SQLite::Database& db, const std::string& workspace_id, const std::string& day);

// Inside the caller's write transaction, so no two creates share a number; the new id.
std::string insert_entry(SQLite::Database& db, const std::string& workspace_id, const NewEntry& entry, const std::string& now_iso);

void replace_entry_lines(SQLite::Database& db, const std::string& entry_id, const std::vector<EntryLine>& lines);

// 404 when the workspace has no entry of that id.
nlohmann::json journal_entry_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// Every entry of the workspace, or only the latest ones, oldest first.
nlohmann::json journal_entry_list(SQLite::Database& db, const std::string& workspace_id,
                                  std::optional<std::int64_t> latest = std::nullopt);

}  // namespace qmh::service
