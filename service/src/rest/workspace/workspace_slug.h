#pragma once
// The workspace ID rules: 1 to 63 lower-case letters, digits and single
// inner hyphens, and none of the reserved names.
#include <optional>
#include <string>
#include <string_view>

namespace qmh::service {

enum class SlugProblem { empty, too_long, characters, edge_hyphen, double_hyphen, reserved };

std::optional<SlugProblem> slug_problem(std::string_view slug);
std::string slug_problem_text(SlugProblem problem);

}  // namespace qmh::service
