#pragma once
// The pool's password policy, the same rules the sign-in page checks first:
// at least 12 characters with a lower-case and an upper-case letter, a digit
// and a symbol.
#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

// The message of the InvalidPasswordException, or nothing when acceptable.
std::optional<std::string> password_policy_violation(std::string_view password);

}  // namespace qmh::service
