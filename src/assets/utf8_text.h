#pragma once
// Text handling of request paths: percent-decoding and reading bytes as
// UTF-8 with U+FFFD for every invalid sequence.
#include <string>
#include <string_view>

namespace qmh::assets {

// "%41" becomes "A"; a "%" not followed by two hexadecimal digits stays.
std::string percent_decode(std::string_view text);

// Each maximal invalid subpart becomes one U+FFFD; valid text is unchanged.
std::string to_valid_utf8(std::string_view bytes);

}  // namespace qmh::assets
