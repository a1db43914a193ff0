#pragma once
// Searches that match part of a text with SQL LIKE, the request's text taken
// literally: conditions use ESCAPE '\', and the pattern escapes %, _ and \.
#include <string>

namespace qmh::service {

// "%" + text with its wildcards escaped + "%"; bind it as a parameter.
std::string contains_pattern(const std::string& text);

}  // namespace qmh::service
