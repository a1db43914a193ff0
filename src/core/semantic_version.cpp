/*
 * Turns version text into a SemanticVersion and back, and orders two parsed versions. The parser
 * works from the right: it cuts off the build part, then the pre-release, and what is left must be
 * three numbers. Each step returns its failure at once, so a caller gets either a whole version or
 * an error text. The comparison relies on the parser having refused leading zeros.
 */
#include "core/semantic_version.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qmh {

namespace {

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool valid_identifier(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-';
  });
}

Result<std::uint64_t> parse_number(std::string_view s, std::string_view what) {
  if (!all_digits(s)) return fail("invalid " + std::string(what) + " in version");
  // A single "0" is a valid number; only longer runs such as "01" are refused.
  if (s.size() > 1 && s[0] == '0') return fail("leading zero in version " + std::string(what));
  std::uint64_t value = 0;
  // from_chars reports a number above the 64-bit range instead of wrapping it, so twenty nines end
  // as "out of range".
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) {
    return fail("version " + std::string(what) + " out of range");
  }
  return value;
}

Result<std::vector<std::string>> parse_identifiers(std::string_view s, bool pre_release) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = s.find('.', start);
    // Without a further dot the length is npos and substr takes the rest. "a..b" gives an empty
    // middle part, which valid_identifier refuses, as it does the one after a trailing dot.
    std::string_view part = s.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (!valid_identifier(part)) return fail("invalid version identifier");
    if (pre_release && all_digits(part) && part.size() > 1 && part[0] == '0') {
      return fail("leading zero in pre-release identifier");
    }
    parts.emplace_back(part);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

std::strong_ordering compare_identifier(const std::string& a, const std::string& b) {
  bool a_num = all_digits(a), b_num = all_digits(b);
  if (a_num && b_num) {
    // With no leading zeros, the longer number is the larger one, so "2" sorts before "11" without
    // a conversion that could overflow. At equal length, text order is number order.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
  }
  // A numeric identifier sorts below one with letters: "alpha.1" comes before "alpha.beta".
  if (a_num != b_num) return a_num ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

Result<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion version;
  std::string_view rest = text;
  // Build goes first because its identifiers may contain '-': in "1.0.0+a-b" the dash must not
  // start a pre-release.
  if (auto plus = rest.find('+'); plus != std::string_view::npos) {
    auto build = parse_identifiers(rest.substr(plus + 1), false);
    if (!build) return fail(build.error());
    version.build = std::move(build).value();
    rest = rest.substr(0, plus);
  }
  if (auto dash = rest.find('-'); dash != std::string_view::npos) {
    auto pre = parse_identifiers(rest.substr(dash + 1), true);
    if (!pre) return fail(pre.error());
    version.pre_release = std::move(pre).value();
    rest = rest.substr(0, dash);
  }
  std::uint64_t* fields[] = {&version.major, &version.minor, &version.patch};
  const char* names[] = {"major", "minor", "patch"};
  for (int i = 0; i < 3; ++i) {
    auto dot = rest.find('.');
    if ((i < 2) == (dot == std::string_view::npos)) return fail("version must have three numbers");
    auto number = parse_number(rest.substr(0, dot), names[i]);
    if (!number) return fail(number.error());
    *fields[i] = *number;
    rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
  }
  return version;
}

std::strong_ordering compare_precedence(const SemanticVersion& a, const SemanticVersion& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  if (a.pre_release.empty() != b.pre_release.empty()) {
    return a.pre_release.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  std::size_t n = std::min(a.pre_release.size(), b.pre_release.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (auto c = compare_identifier(a.pre_release[i], b.pre_release[i]); c != 0) return c;
  }
  // With all shared identifiers equal, the longer list ranks higher: "alpha" before "alpha.1".
  return a.pre_release.size() <=> b.pre_release.size();
}

std::string SemanticVersion::to_string() const {
  std::string out = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  auto join = [&out](char lead, const std::vector<std::string>& parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      out += i == 0 ? lead : '.';
      out += parts[i];
    }
  };
  join('-', pre_release);
  join('+', build);
  return out;
}

}  // namespace qmh
