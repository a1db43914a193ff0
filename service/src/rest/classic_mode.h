#pragma once
// Which answer shape a request gets where the older route-per-page screens
// and the suite read the same path differently. The suite's shape is the
// default; started with --classic every workspace answers the older shape,
// and with test controls single workspaces can be switched, so flows of the
// older pages and of the suite share one running service.
#include <mutex>
#include <set>
#include <string>

namespace qmh::service {

class ClassicMode {
 public:
  explicit ClassicMode(bool everywhere) : everywhere_(everywhere) {}

  bool answers_classic(const std::string& workspace_id) const;
  void add_workspace(const std::string& workspace_id);
  void remove_workspace(const std::string& workspace_id);
  void clear_workspaces();

 private:
  const bool everywhere_;
  mutable std::mutex mutex_;
  std::set<std::string> workspaces_;
};

}  // namespace qmh::service
