/*
 * Normalises paths by text first, then follows links in absolute ones; if that fails, the text
 * form is returned.
 */
#include "capability/path_resolution.h"

#include <system_error>

namespace qmh::capability {

std::filesystem::path resolve_path(const std::filesystem::path& path) {
  if (!path.is_absolute()) return path.lexically_normal();
  std::error_code error;
  auto resolved = std::filesystem::weakly_canonical(path.lexically_normal(), error);
  if (error) return path.lexically_normal();
  return resolved;
}

}  // namespace qmh::capability
