#pragma once
// The workspace domain's sample rows: a pending invitation to Harbor Goods.
// README.md lists them.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr const char* kPendingInvitationId = "5eed0000-0000-4000-8000-00000000e001";
inline constexpr const char* kPendingInvitationEmail = "new.hire@harbor-goods.example";

void seed_workspace(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
