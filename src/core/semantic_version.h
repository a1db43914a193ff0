#pragma once
// Semantic versions (major.minor.patch[-pre.release][+build]) with the
// standard precedence: build metadata is ignored, a pre-release sorts
// before its release, numeric identifiers compare as numbers.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace qmh {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;
  std::vector<std::string> build;

  std::string to_string() const;
};

Result<SemanticVersion> parse_semantic_version(std::string_view text);

// Precedence order; versions differing only in build metadata are equal.
std::strong_ordering compare_precedence(const SemanticVersion& a, const SemanticVersion& b);

}  // namespace qmh
