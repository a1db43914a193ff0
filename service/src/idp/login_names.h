#pragma once
// Rules for the names a user signs in with.
#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

// User names: 1 to 128 letters, digits, dots, hyphens and underscores. The
// e-mail address is the other sign-in name, so a user name never looks like one.
std::optional<std::string> username_violation(std::string_view name);
bool plausible_email(std::string_view email);

}  // namespace qmh::service
