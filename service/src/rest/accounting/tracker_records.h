#pragma once
// The single-entry tracker of the older accounting page, as it is answered:
// transactions with their account's and category's names, accounts and
// categories, amounts as JSON numbers in dollars. Its refusals carry texts
// the page shows as they are.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "rest/api_error.h"

namespace qmh::service {

inline constexpr const char* kMiscellaneous = "Miscellaneous";

// Newest date first; a day's transactions newest written first. `limit` keeps that many.
nlohmann::json tracker_transaction_list(SQLite::Database& db, const std::string& workspace_id,
                                        std::optional<std::int64_t> limit);
// 404 unless the transaction is one of the workspace's.
nlohmann::json tracker_transaction_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// By name.
nlohmann::json tracker_account_list(SQLite::Database& db, const std::string& workspace_id);
nlohmann::json tracker_account_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// By name.
nlohmann::json tracker_category_list(SQLite::Database& db, const std::string& workspace_id);
nlohmann::json tracker_category_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// The id of the workspace's "Miscellaneous" category (named so in any letter case), if it has one.
std::optional<std::string> find_miscellaneous(SQLite::Database& db, const std::string& workspace_id);
// The same, made when the workspace has none.
std::string miscellaneous_category(SQLite::Database& db, const std::string& workspace_id, const std::string& now);

// Dollars as a JSON number.
double dollars_number(std::int64_t cents);

// 422 on a field with a text for the page.
ApiError tracker_invalid(const std::string& field, const std::string& message);

}  // namespace qmh::service
