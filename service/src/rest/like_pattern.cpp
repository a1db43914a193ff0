/*
 * Puts a backslash before LIKE's special characters: 5%_a becomes %5\%\_a%, and empty text %%.
 */
#include "rest/like_pattern.h"

namespace qmh::service {

std::string contains_pattern(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

}  // namespace qmh::service
