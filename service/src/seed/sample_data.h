#pragma once
// The stand-in's own sample data: a workspace with its stores, a user for
// every role, a user of two workspaces, one who must choose a new password at
// the first sign-in and one without a workspace. Each domain adds its own
// (rest/<domain>/sample_*.h). README.md lists them.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "pool_settings.h"

namespace qmh::service::sample {

inline constexpr const char* kPassword = "Harbor!Sample42";
inline constexpr const char* kTemporaryPassword = "Temporary!Pass1";

inline constexpr const char* kHarborWorkspaceId = "5eed0000-0000-4000-8000-00000000a001";
inline constexpr const char* kNorthwindWorkspaceId = "5eed0000-0000-4000-8000-00000000a002";

inline constexpr const char* kOwnerId = "5eed0000-0000-4000-8000-00000000b001";
inline constexpr const char* kAdminId = "5eed0000-0000-4000-8000-00000000b002";
inline constexpr const char* kAccountantId = "5eed0000-0000-4000-8000-00000000b003";
inline constexpr const char* kStaffId = "5eed0000-0000-4000-8000-00000000b004";
inline constexpr const char* kReadOnlyId = "5eed0000-0000-4000-8000-00000000b005";
inline constexpr const char* kTwoWorkspacesId = "5eed0000-0000-4000-8000-00000000b006";
inline constexpr const char* kNewPasswordId = "5eed0000-0000-4000-8000-00000000b007";
inline constexpr const char* kNoWorkspaceId = "5eed0000-0000-4000-8000-00000000b008";

inline constexpr const char* kHarborMainStoreId = "5eed0000-0000-4000-8000-00000000c001";
inline constexpr const char* kNorthBranchId = "5eed0000-0000-4000-8000-00000000c002";
inline constexpr const char* kHarborOutletId = "5eed0000-0000-4000-8000-00000000c003";
inline constexpr const char* kOldPierKioskId = "5eed0000-0000-4000-8000-00000000c004";
inline constexpr const char* kNorthwindShopId = "5eed0000-0000-4000-8000-00000000c005";
inline constexpr const char* kTexasDepotId = "5eed0000-0000-4000-8000-00000000c006";

// `large` adds the benchmark's bulk rows to the domains that have any.
enum class SampleSize { standard, large };

// Writes the sample data into an empty database, inside the caller's transaction.
void seed(SQLite::Database& db, const PoolSettings& pool, std::int64_t now);

}  // namespace qmh::service::sample
