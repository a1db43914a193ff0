#pragma once
// The TIMESTAMP of a password claim, "ddd MMM D HH:mm:ss UTC YYYY" with the
// day not zero-padded, as the sign-in library writes it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qmh::service {

// Seconds since the epoch, or nothing for text of another form or an
// impossible date.
std::optional<std::int64_t> parse_claim_timestamp(std::string_view text);

}  // namespace qmh::service
