#pragma once
// Counting and cutting UTF-8 text by character, never inside one.
#include <cstddef>
#include <string_view>

namespace qmh::service {

std::size_t character_count(std::string_view text);

// The first character with all its bytes; empty for empty text.
std::string_view first_character(std::string_view text);

}  // namespace qmh::service
