#pragma once
// Byte ranges of the asset protocol's Range header.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qmh::assets {

// No single range answer carries more than this.
inline constexpr std::uint64_t kMaxRangeBytes = 1000 * 1024;

// Inclusive at both ends.
struct ByteRange {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  bool operator==(const ByteRange&) const = default;
};

// The header read as a byte-range set against a file of `length` bytes:
// each range resolved to absolute offsets within the file, ranges that
// start beyond it dropped. nullopt when the header does not parse or no
// range is left.
std::optional<std::vector<ByteRange>> parse_byte_ranges(std::string_view header, std::uint64_t length);

// The range shortened to at most kMaxRangeBytes.
ByteRange limit_range(ByteRange range);

}  // namespace qmh::assets
