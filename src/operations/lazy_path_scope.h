#pragma once
// A path scope built the first time a call needs it, once the temporary
// folder is known, and kept for the rest of the run.
#include <memory>
#include <mutex>
#include <string>

#include "capability/capability_table.h"
#include "capability/path_scope.h"
#include "capability/picked_files.h"
#include "core/result.h"
#include "seams/known_folders.h"

namespace qmh::operations {

class LazyPathScope {
 public:
  LazyPathScope(const capability::CapabilityTable& table, std::string key, seams::KnownFolders& folders,
                const capability::PickedFiles* picked)
      : table_(table), key_(std::move(key)), folders_(folders), picked_(picked) {}

  Result<std::shared_ptr<const capability::PathScope>> get() {
    std::lock_guard lock(mutex_);
    if (!scope_) {
      auto temp = folders_.temp_dir();
      if (!temp) return fail(temp.error());
      scope_ = std::make_shared<const capability::PathScope>(capability::scopes_for(table_, key_), *temp, picked_);
    }
    return scope_;
  }

 private:
  const capability::CapabilityTable& table_;
  std::string key_;
  seams::KnownFolders& folders_;
  const capability::PickedFiles* picked_;
  std::mutex mutex_;
  std::shared_ptr<const capability::PathScope> scope_;
};

}  // namespace qmh::operations
