#pragma once
// The largest amount the service takes anywhere: a billion dollars.
#include <cstdint>

namespace qmh::service {

inline constexpr std::int64_t kMaxAmountCents = 100000000000;

}  // namespace qmh::service
