#pragma once
// The workspace's fallback category, "Miscellaneous", which takes the
// products of a deleted category and is never deleted itself.
#include <SQLiteCpp/Database.h>

#include <string>

namespace qmh::service {

// Marked as the default, or named Miscellaneous in any letter case and with any blanks around it.
bool is_fallback_category(const std::string& name, bool is_default);

// The id of the fallback category, made (and marked as the default) when the workspace has none yet.
std::string fallback_category(SQLite::Database& db, const std::string& workspace_id, const std::string& now_iso);

}  // namespace qmh::service
