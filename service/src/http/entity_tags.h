#pragma once
// Strong entity tags of answers and the If-None-Match check against them.
#include <string>
#include <string_view>

namespace qmh::service {

// A strong tag ("..." with 32 hex digits) naming these bytes of identity; the
// suffix tells apart the encodings of one answer.
std::string strong_entity_tag(std::string_view identity, std::string_view suffix);

// Whether an If-None-Match value names the tag: "*", or one of its listed
// tags by the weak comparison that header uses (W/ ignored).
bool none_match_names(std::string_view if_none_match, std::string_view tag);

}  // namespace qmh::service
