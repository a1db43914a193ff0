/*
 * Remembers picked files by resolved path behind a mutex, so another spelling of the same file is
 * still recognised.
 */
#include "capability/picked_files.h"

#include "capability/path_resolution.h"

namespace qmh::capability {

void PickedFiles::grant_picked_file(const std::filesystem::path& path) {
  // Resolving touches the file system, so it is done before taking the lock.
  auto resolved = resolve_path(path);
  std::lock_guard lock(mutex_);
  files_.insert(std::move(resolved));
}

bool PickedFiles::contains(const std::filesystem::path& path) const {
  auto resolved = resolve_path(path);
  std::lock_guard lock(mutex_);
  return files_.count(resolved) > 0;
}

std::function<bool(const std::filesystem::path&)> PickedFiles::predicate() const {
  return [this](const std::filesystem::path& path) { return contains(path); };
}

}  // namespace qmh::capability
