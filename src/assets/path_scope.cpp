/*
 * Resolves a path's links and tells whether one path lies under another. The second check is
 * purely lexical and reads no disk, so it means something only for paths that went through the
 * first.
 */
#include "assets/path_scope.h"

#include <algorithm>

namespace qmh::assets {

Result<std::filesystem::path> resolve_links(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
  if (error) return fail(error.message());
  return resolved;
}

bool lies_below(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::filesystem::path normal_path = path.lexically_normal();
  std::filesystem::path normal_folder = folder.lexically_normal();
  // A trailing slash adds an empty last component: without this, "/tmp/a/b" would not match the
  // folder "/tmp/a/".
  if (!normal_folder.has_filename()) normal_folder = normal_folder.parent_path();
  auto [folder_end, path_it] =
      std::mismatch(normal_folder.begin(), normal_folder.end(), normal_path.begin(), normal_path.end());
  if (folder_end != normal_folder.end() || path_it == normal_path.end()) return false;
  // "/tmp/a/" against "/tmp/a" leaves just an empty component, which is the folder itself.
  return std::any_of(path_it, normal_path.end(), [](const std::filesystem::path& part) { return !part.empty(); });
}

}  // namespace qmh::assets
