/*
 * Tests a workspace ID against its rules one after another and reports the first one broken, or
 * nothing when the ID is fine. A second function turns that result into the sentence for the user.
 */
#include "rest/workspace/workspace_slug.h"

#include <array>

namespace qmh::service {
namespace {
constexpr std::size_t kMaxSlugLength = 63;
// A shorter list than the declared size would leave empty entries, and a longer one does not
// compile, so change the count along with the names.
constexpr std::array<std::string_view, 27> kReserved = {
    "admin",  "administrator", "api",     "app",    "apps",      "auth",   "billing",
    "console", "dashboard",    "dev",     "docs",   "help",      "internal", "qmh",
    "qmh-master", "login",     "logout",  "master", "root",      "settings", "signup",
    "static", "status",        "support", "system", "test",      "www"};
}  // namespace

// The order decides the answer: "Admin" gives characters, not reserved, and "-a--b" gives
// edge_hyphen, not double_hyphen.
std::optional<SlugProblem> slug_problem(std::string_view slug) {
  if (slug.empty()) return SlugProblem::empty;
  if (slug.size() > kMaxSlugLength) return SlugProblem::too_long;
  // Bytes of non-ASCII letters lie outside these ranges, so "café" fails here.
  for (unsigned char c : slug)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return SlugProblem::characters;
  // front() and back() need a non-empty text, which the first check ensures.
  if (slug.front() == '-' || slug.back() == '-') return SlugProblem::edge_hyphen;
  if (slug.find("--") != std::string_view::npos) return SlugProblem::double_hyphen;
  // Only a whole match counts: "admin" is refused, "admin-2" passes.
  for (auto reserved : kReserved)
    if (slug == reserved) return SlugProblem::reserved;
  return std::nullopt;
}

std::string slug_problem_text(SlugProblem problem) {
  switch (problem) {
    case SlugProblem::empty: return "Enter a workspace ID.";
    // The number repeats kMaxSlugLength by hand, so change both together.
    case SlugProblem::too_long: return "Use 63 characters or fewer.";
    case SlugProblem::characters: return "Use lowercase letters, numbers and hyphens only.";
    case SlugProblem::edge_hyphen: return "It can't start or end with a hyphen.";
    case SlugProblem::double_hyphen: return "It can't contain two hyphens in a row.";
    case SlugProblem::reserved: return "That ID is reserved. Try another one.";
  }
  return "Invalid workspace ID.";
}

}  // namespace qmh::service
