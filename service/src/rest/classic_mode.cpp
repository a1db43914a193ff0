#include "rest/classic_mode.h"

namespace qmh::service {

bool ClassicMode::answers_classic(const std::string& workspace_id) const {
  if (everywhere_) return true;
  std::lock_guard lock(mutex_);
  return workspaces_.contains(workspace_id);
}

void ClassicMode::add_workspace(const std::string& workspace_id) {
  std::lock_guard lock(mutex_);
  workspaces_.insert(workspace_id);
}

void ClassicMode::remove_workspace(const std::string& workspace_id) {
  std::lock_guard lock(mutex_);
  workspaces_.erase(workspace_id);
}

void ClassicMode::clear_workspaces() {
  std::lock_guard lock(mutex_);
  workspaces_.clear();
}

}  // namespace qmh::service
