#pragma once
// The path entries of a scope set, with "$TEMP" replaced by the user's
// temporary folder: "/**" admits every file and folder below it at any
// depth, "*" any run of characters within one path step.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "capability/capability_table.h"
#include "capability/picked_files.h"

namespace qmh::capability {

class PathScope {
 public:
  // `picked` (may be null) also admits the files picked in the save dialog.
  PathScope(const ScopeSet& scopes, const std::filesystem::path& temp_dir,
            const PickedFiles* picked = nullptr);

  // The resolved path when the scope admits it, else nullopt.
  std::optional<std::filesystem::path> admit(const std::filesystem::path& path) const;

 private:
  struct Step {
    enum class Kind { literal, wildcard, any_depth } kind;
    std::string text;
  };
  using Steps = std::vector<Step>;
  static std::vector<Steps> compile(const std::vector<ScopeValue>& entries,
                                    const std::filesystem::path& temp_dir);
  static bool match_steps(const Steps& pattern, std::size_t p,
                          const std::vector<std::string>& path, std::size_t s);
  static bool matches(const std::vector<Steps>& patterns, const std::filesystem::path& path);

  std::vector<Steps> allow_;
  std::vector<Steps> deny_;
  const PickedFiles* picked_;
};

}  // namespace qmh::capability
