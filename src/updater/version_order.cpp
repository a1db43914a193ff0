/*
 * Orders two versions for the updater and decides from that order whether an offer stands.
 * Precedence is compared first; build metadata only breaks ties, one identifier after another
 * until a pair differs. Parsing the offered text is a separate step that shares no state with the
 * comparison.
 */
#include "updater/version_order.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace qmh::updater {
namespace {

bool all_digits(const std::string& s) {
  // The unsigned char parameter matters: isdigit is undefined for negative char values.
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Build identifiers of digits compare by value, leading zeros ignored; at
// equal value the one with fewer leading zeros is smaller.
std::strong_ordering compare_build_identifier(const std::string& a, const std::string& b) {
  const bool a_num = all_digits(a), b_num = all_digits(b);
  if (a_num != b_num) return a_num ? std::strong_ordering::less : std::strong_ordering::greater;
  if (!a_num) return a.compare(b) <=> 0;
  // An identifier of zeros gives npos, clamped to its size, so its value part is empty.
  const auto a_start = std::min(a.find_first_not_of('0'), a.size());
  const auto b_start = std::min(b.find_first_not_of('0'), b.size());
  const std::string_view a_value = std::string_view(a).substr(a_start);
  const std::string_view b_value = std::string_view(b).substr(b_start);
  // Without leading zeros the longer number is larger, so "10" beats "9" with no integer
  // conversion that could overflow.
  if (a_value.size() != b_value.size()) return a_value.size() <=> b_value.size();
  if (auto c = a_value.compare(b_value) <=> 0; c != 0) return c;
  return a_start <=> b_start;
}

std::strong_ordering compare_build(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.empty() != b.empty()) return a.empty() ? std::strong_ordering::less : std::strong_ordering::greater;
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (auto c = compare_build_identifier(a[i], b[i]); c != 0) return c;
  }
  // With equal shared identifiers the shorter list sorts first.
  return a.size() <=> b.size();
}

}  // namespace

std::strong_ordering compare_update_order(const SemanticVersion& a, const SemanticVersion& b) {
  if (auto c = compare_precedence(a, b); c != 0) return c;
  return compare_build(a.build, b.build);
}

bool update_offered(const SemanticVersion& installed, const SemanticVersion& offered, bool allow_downgrades) {
  // The offer goes first, so greater means newer than the installed version.
  const auto order = compare_update_order(offered, installed);
  return allow_downgrades ? order != 0 : order > 0;
}

Result<SemanticVersion> read_offered_version(std::string_view text) {
  // The clamp turns text that is empty or all "v" into empty text; removing npos characters would
  // be undefined.
  text.remove_prefix(std::min(text.find_first_not_of('v'), text.size()));
  return parse_semantic_version(text);
}

}  // namespace qmh::updater
