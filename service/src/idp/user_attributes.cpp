/*
 * Refuses an attribute value longer than 2048 characters, measured by character_count and not by
 * bytes; one of exactly 2048 passes, and nullopt means no problem.
 */
#include "idp/user_attributes.h"

#include <string>

#include "text/utf8.h"

namespace qmh::service {

std::optional<IdpError> attribute_length_problem(std::string_view name, std::string_view value) {
  if (character_count(value) <= kMaxAttributeCharacters) return std::nullopt;
  return IdpError{"InvalidParameterException", "The attribute " + std::string(name) + " must be at most " +
                                                   std::to_string(kMaxAttributeCharacters) + " characters long."};
}

}  // namespace qmh::service
