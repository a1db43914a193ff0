#pragma once
// Files the user picked in the save dialog during this run. Each one widens
// the file-system scope and the asset protocol by exactly that file, until
// the program ends; nothing is ever removed.
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>

namespace qmh::capability {

class PickedFiles {
 public:
  void grant_picked_file(const std::filesystem::path& path);
  bool contains(const std::filesystem::path& path) const;

  // For the asset protocol's extra-allowed check; `this` must outlive it.
  std::function<bool(const std::filesystem::path&)> predicate() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::filesystem::path> files_;
};

}  // namespace qmh::capability
