/*
 * Syntax checks for sign-in names, done on bytes alone without asking the database whether a name
 * is taken.
 */
#include "idp/login_names.h"

namespace qmh::service {

std::optional<std::string> username_violation(std::string_view name) {
  if (name.find('@') != std::string_view::npos)
    return "Username cannot be of email format, since user pool is configured for email alias.";
  if (name.empty() || name.size() > 128)
    return "Username must be between 1 and 128 characters long.";
  // Bytes of non-ASCII letters are 0x80 or higher, fall outside all these ranges and are refused.
  for (unsigned char c : name) {
    bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '.' || c == '-' || c == '_';
    if (!allowed) return "Username can only contain letters, numbers, dots, hyphens and underscores.";
  }
  return std::nullopt;
}

bool plausible_email(std::string_view email) {
  if (email.size() > 254) return false;
  auto at = email.find('@');
  if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
    return false;
  for (unsigned char c : email)
    if (c <= ' ' || c == 0x7f) return false;
  auto dot = email.find('.', at + 2);
  return dot != std::string_view::npos && dot + 1 < email.size();
}

}  // namespace qmh::service
