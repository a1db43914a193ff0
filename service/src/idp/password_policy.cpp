/*
 * Checks a password against the length limits first and then the four character classes, and
 * reports only the first rule broken. "abc" is therefore told about its length, not its missing
 * capital.
 */
#include "idp/password_policy.h"

#include "text/utf8.h"

namespace qmh::service {
namespace {
constexpr std::size_t kMinLength = 12;
constexpr std::size_t kMaxLength = 256;
}  // namespace

std::optional<std::string> password_policy_violation(std::string_view password) {
  constexpr std::string_view prefix = "Password does not conform to policy: ";
  // Length is counted in characters, not bytes, so accented letters don't reach the minimum
  // sooner.
  std::size_t length = character_count(password);
  if (length < kMinLength) return std::string(prefix) + "Password not long enough";
  if (length > kMaxLength) return std::string(prefix) + "Password too long";
  bool lower = false, upper = false, digit = false, symbol = false;
  // The classes are ASCII only: a space or any byte of a non-ASCII letter counts as a symbol.
  for (unsigned char c : password) {
    if (c >= 'a' && c <= 'z')
      lower = true;
    else if (c >= 'A' && c <= 'Z')
      upper = true;
    else if (c >= '0' && c <= '9')
      digit = true;
    else
      symbol = true;
  }
  if (!lower) return std::string(prefix) + "Password must have lowercase characters";
  if (!upper) return std::string(prefix) + "Password must have uppercase characters";
  if (!digit) return std::string(prefix) + "Password must have numeric characters";
  if (!symbol) return std::string(prefix) + "Password must have symbol characters";
  return std::nullopt;
}

}  // namespace qmh::service
