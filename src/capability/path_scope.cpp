/*
 * Decides whether a path lies within a scope by comparing it step by step with compiled patterns.
 * The constructor splits the entries into steps once, and admit brings each path into resolved
 * form before matching. Callers should go on with the path admit returns, as that is the one that
 * was checked.
 */
#include "capability/path_scope.h"

#include "capability/path_resolution.h"
#include "capability/wildcard.h"

namespace qmh::capability {
namespace {

constexpr std::string_view kTempVariable = "$TEMP";
constexpr std::string_view kAnyDepth = "**";

// Drops the root and the empty step that a trailing slash leaves, so "/tmp/a/" and "/tmp/a" both
// give "tmp", "a".
std::vector<std::string> steps_of(const std::filesystem::path& path) {
  std::vector<std::string> steps;
  for (const auto& step : path.relative_path()) {
    if (!step.empty()) steps.push_back(step.string());
  }
  return steps;
}

}  // namespace

// "**" takes one or more steps, so a folder pattern "<dir>/**" admits what
// lies below <dir> but not <dir> itself.
bool PathScope::match_steps(const Steps& pattern, std::size_t p,
                            const std::vector<std::string>& path, std::size_t s) {
  if (p == pattern.size()) return s == path.size();
  if (pattern[p].kind == Step::Kind::any_depth) {
    for (std::size_t next = s + 1; next <= path.size(); ++next) {
      if (match_steps(pattern, p + 1, path, next)) return true;
    }
    return false;
  }
  if (s == path.size()) return false;
  const bool step_matches = pattern[p].kind == Step::Kind::literal
                                ? pattern[p].text == path[s]
                                : Wildcard(pattern[p].text).matches(path[s]);
  return step_matches && match_steps(pattern, p + 1, path, s + 1);
}

PathScope::PathScope(const ScopeSet& scopes, const std::filesystem::path& temp_dir,
                     const PickedFiles* picked)
    : allow_(compile(scopes.allow_entries, temp_dir)),
      deny_(compile(scopes.deny_entries, temp_dir)),
      picked_(picked) {}

std::vector<PathScope::Steps> PathScope::compile(const std::vector<ScopeValue>& entries,
                                                 const std::filesystem::path& temp_dir) {
  std::vector<Steps> compiled;
  // Resolved like the paths in admit; a temp folder reached through a link would otherwise match
  // nothing.
  const auto temp_steps = steps_of(resolve_path(temp_dir));
  for (const auto& entry : entries) {
    // A scope may mix kinds: the url entries of the "opener" group are passed over here.
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) continue;
    std::string pattern = entry["path"].get<std::string>();
    Steps steps;
    std::string_view rest = pattern;
    if (rest.substr(0, kTempVariable.size()) == kTempVariable) {
      // The folder's own name is literal, even if it holds a "*".
      for (const auto& step : temp_steps) steps.push_back({Step::Kind::literal, step});
      rest.remove_prefix(kTempVariable.size());
    }
    for (auto& step : steps_of(std::filesystem::path(std::string(rest)))) {
      auto kind = step == kAnyDepth                        ? Step::Kind::any_depth
                  : step.find('*') != std::string::npos ? Step::Kind::wildcard
                                                        : Step::Kind::literal;
      steps.push_back({kind, std::move(step)});
    }
    compiled.push_back(std::move(steps));
  }
  return compiled;
}

bool PathScope::matches(const std::vector<Steps>& patterns, const std::filesystem::path& path) {
  const auto steps = steps_of(path);
  for (const auto& pattern : patterns) {
    if (match_steps(pattern, 0, steps, 0)) return true;
  }
  return false;
}

std::optional<std::filesystem::path> PathScope::admit(const std::filesystem::path& path) const {
  // A NUL would cut the path short when the file is opened.
  if (!path.is_absolute() || path.native().find('\0') != std::string::npos) return std::nullopt;
  auto resolved = resolve_path(path);
  // Deny patterns come first, so they also overrule a file the user picked.
  if (matches(deny_, resolved)) return std::nullopt;
  if (matches(allow_, resolved)) return resolved;
  if (picked_ && picked_->contains(resolved)) return resolved;
  return std::nullopt;
}

}  // namespace qmh::capability
