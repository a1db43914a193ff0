#pragma once
// What an activity entry keeps of a change: the fields it touched, each value
// cut to a few hundred bytes, so a large design saved often does not grow the
// log, or the log's answer, by its whole size every time.
#include <nlohmann/json.hpp>

#include <cstddef>

namespace qmh::service {

// A value's JSON text past this is not kept whole.
inline constexpr std::size_t kActivityValueBytes = 256;
// Fields of a side past this are not named.
inline constexpr std::size_t kActivityFields = 32;

// The {before, after} diff with each value bounded: text cut short and marked
// with "…", a list or object too large replaced by {"truncated": true, "bytes": its size}.
nlohmann::json bounded_activity_diff(const nlohmann::json& diff);

}  // namespace qmh::service
