/*
 * Records a copy of each launch command in order under a mutex and returns answer_; launches()
 * hands out a snapshot.
 */
#include "seams/installer_launch.h"

namespace qmh::seams {

Status FakeInstallerLaunch::launch(const InstallerCommand& command) {
  std::lock_guard lock(mutex_);
  launches_.push_back(command);
  return answer_;
}

std::vector<InstallerCommand> FakeInstallerLaunch::launches() const {
  std::lock_guard lock(mutex_);
  return launches_;
}

}  // namespace qmh::seams
