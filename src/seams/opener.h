#pragma once
// The system's default handlers for addresses and files.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/result.h"

namespace qmh::seams {

class Opener {
 public:
  virtual ~Opener() = default;
  virtual Status open_url(const std::string& url) = 0;
  virtual Status open_path(const std::string& path) = 0;
  // Shows the item selected in its folder.
  virtual Status reveal(const std::string& path) = 0;
};

std::unique_ptr<Opener> make_system_opener();

// Records what would have been opened.
class FakeOpener : public Opener {
 public:
  Status open_url(const std::string& url) override { return record("open_url", url); }
  Status open_path(const std::string& path) override { return record("open_path", path); }
  Status reveal(const std::string& path) override { return record("reveal", path); }

  struct Call {
    std::string kind;
    std::string target;
  };
  std::vector<Call> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  Status record(std::string kind, const std::string& target) {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::move(kind), target});
    return done();
  }
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace qmh::seams
