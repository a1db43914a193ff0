#pragma once
// Starting the installer of a verified update package. The host ends itself
// once the installer has been started, so a start that fails must be told.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "core/result.h"

namespace qmh::seams {

struct InstallerCommand {
  // Looked up on PATH when it holds no slash.
  std::string program;
  std::vector<std::string> arguments;
  std::filesystem::path working_directory;
};

class InstallerLaunch {
 public:
  virtual ~InstallerLaunch() = default;
  // Starts the program without a shell and without waiting for it; fails,
  // with the system's description, when it could not be started.
  virtual Status launch(const InstallerCommand& command) = 0;
};

class RealInstallerLaunch final : public InstallerLaunch {
 public:
  Status launch(const InstallerCommand& command) override;
};

// Records every launch and answers each with the same result.
class FakeInstallerLaunch final : public InstallerLaunch {
 public:
  explicit FakeInstallerLaunch(Status answer = done()) : answer_(std::move(answer)) {}
  Status launch(const InstallerCommand& command) override;
  std::vector<InstallerCommand> launches() const;

 private:
  Status answer_;
  mutable std::mutex mutex_;
  std::vector<InstallerCommand> launches_;
};

}  // namespace qmh::seams
