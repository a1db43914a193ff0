#pragma once
// Workspace roles from lowest to highest; each holds every right of the ones
// below it, so a check is a comparison.
#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

enum class Role { read_only = 0, staff, accountant, admin, owner };

std::optional<Role> role_from_text(std::string_view text);
const char* role_text(Role role);

}  // namespace qmh::service
