#pragma once
// The local update host (qmh-update-host) for one test: started on a free
// port with the stand-in's certificate over a folder, stopped at the end.
#include <sys/types.h>

#include <filesystem>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace qmh::updater::testing {

class UpdateHostProcess {
 public:
  // `faults` are "<path>=<kind>" as the host's --fault takes them.
  explicit UpdateHostProcess(const std::filesystem::path& root, const std::vector<std::string>& faults = {});
  ~UpdateHostProcess();
  UpdateHostProcess(const UpdateHostProcess&) = delete;
  UpdateHostProcess& operator=(const UpdateHostProcess&) = delete;

  int port() const { return port_; }
  // "https://updates.qmh.localhost:<port>"
  std::string origin() const;
  // Path and lower-cased headers of the requests, once at least `count`
  // have been logged (or after ten seconds).
  std::vector<nlohmann::json> requests(std::size_t count) const;

 private:
  void read_log(int fd);

  pid_t pid_ = -1;
  int port_ = 0;
  std::thread reader_;
  mutable std::mutex mutex_;
  mutable std::condition_variable logged_;
  std::vector<nlohmann::json> requests_;
};

// The authority whose certificate the update host presents.
std::filesystem::path update_host_authority_file();

}  // namespace qmh::updater::testing
