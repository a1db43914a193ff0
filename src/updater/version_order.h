#pragma once
// Whether an offered version is an update. Unlike plain precedence, build
// metadata takes part: a version without it sorts before one with it.
#include <compare>
#include <string_view>

#include "core/result.h"
#include "core/semantic_version.h"

namespace qmh::updater {

std::strong_ordering compare_update_order(const SemanticVersion& a, const SemanticVersion& b);

// Newer, or with downgrades allowed, merely different (all parts compared).
bool update_offered(const SemanticVersion& installed, const SemanticVersion& offered, bool allow_downgrades);

// A manifest's version text; any number of leading "v" characters is dropped.
Result<SemanticVersion> read_offered_version(std::string_view text);

}  // namespace qmh::updater
