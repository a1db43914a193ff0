/*
 * Turns the text of a Range header into absolute, inclusive byte positions and caps the size of
 * one range. The unit is checked first, then the comma-separated specs are read one by one against
 * the file length. A malformed spec rejects the whole header, while a well-formed one that selects
 * nothing is just skipped.
 */
#include "assets/range_request.h"

#include <limits>

namespace qmh::assets {
namespace {

std::string_view trim_spaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Digits only; a value too large for 64 bits saturates, which still
// lies beyond every file.
std::optional<std::uint64_t> parse_offset(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so the product cannot wrap. Once at the maximum, the value stays
    // there, but later characters are still checked to be digits.
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return value;
}

bool unit_is_bytes(std::string_view unit) {
  constexpr std::string_view kBytes = "bytes";
  if (unit.size() != kBytes.size()) return false;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    char c = unit[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kBytes[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<ByteRange>> parse_byte_ranges(std::string_view header, std::uint64_t length) {
  header = trim_spaces(header);
  std::size_t equals = header.find('=');
  if (equals == std::string_view::npos || !unit_is_bytes(header.substr(0, equals))) return std::nullopt;
  std::string_view set = header.substr(equals + 1);

  std::vector<ByteRange> ranges;
  bool any_spec = false;
  while (true) {
    std::size_t comma = set.find(',');
    std::string_view spec = trim_spaces(set.substr(0, comma));
    // Empty specs are tolerated: "0-9,,20-29" gives two ranges.
    if (!spec.empty()) {
      any_spec = true;
      std::size_t dash = spec.find('-');
      if (dash == std::string_view::npos) return std::nullopt;
      std::string_view first_text = spec.substr(0, dash);
      std::string_view last_text = spec.substr(dash + 1);
      if (first_text.empty()) {
        std::optional<std::uint64_t> suffix = parse_offset(last_text);
        if (!suffix) return std::nullopt;
        // A suffix counts from the end: "-100" of 5000000 bytes gives 4999900-4999999. The min
        // keeps a suffix longer than the file from wrapping below zero.
        if (*suffix > 0 && length > 0) {
          ranges.push_back({length - std::min(*suffix, length), length - 1});
        }
      } else {
        std::optional<std::uint64_t> first = parse_offset(first_text);
        if (!first) return std::nullopt;
        // The guard keeps an empty file from wrapping to the largest number; the range is then
        // dropped below, as no start is less than 0.
        std::uint64_t last = length == 0 ? 0 : length - 1;
        if (!last_text.empty()) {
          std::optional<std::uint64_t> given = parse_offset(last_text);
          if (!given || *given < *first) return std::nullopt;
          last = std::min(last, *given);
        }
        if (*first < length) ranges.push_back({*first, last});
      }
    }
    if (comma == std::string_view::npos) break;
    set.remove_prefix(comma + 1);
  }
  if (!any_spec || ranges.empty()) return std::nullopt;
  return ranges;
}

ByteRange limit_range(ByteRange range) {
  // Compares the distance, one less than the byte count: 0-1024000 holds 1024001 bytes and becomes
  // 0-1023999.
  if (range.end - range.start >= kMaxRangeBytes) range.end = range.start + kMaxRangeBytes - 1;
  return range;
}

}  // namespace qmh::assets
