#pragma once
// The one parser of JSON request bodies, for the REST routes and the
// identity provider alike. Nesting is bounded before anything reads the
// value: serialising or walking a value nested thousands deep recurses once
// per level and ends the process.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace qmh::service {

inline constexpr std::size_t kMaxJsonDepth = 64;

// Nothing for text that is not JSON or nests arrays and objects deeper than kMaxJsonDepth.
std::optional<nlohmann::json> parse_request_json(std::string_view text);

}  // namespace qmh::service
