/*
 * Roles and their text names are turned into each other by scanning one table; unknown text gives
 * no role, while a role absent from the table reads as the lowest one.
 */
#include "rest/roles.h"

#include <array>
#include <utility>

namespace qmh::service {
namespace {
constexpr std::array<std::pair<Role, const char*>, 5> kNames = {{
    {Role::read_only, "read_only"},
    {Role::staff, "staff"},
    {Role::accountant, "accountant"},
    {Role::admin, "admin"},
    {Role::owner, "owner"},
}};
}  // namespace

std::optional<Role> role_from_text(std::string_view text) {
  for (const auto& [role, name] : kNames)
    if (text == name) return role;
  return std::nullopt;
}

const char* role_text(Role role) {
  for (const auto& [r, name] : kNames)
    if (r == role) return name;
  return "read_only";
}

}  // namespace qmh::service
