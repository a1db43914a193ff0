#pragma once
// A qmh-service process for one test: started on free ports with a given data
// folder, stopped (or killed) at the end.
#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qmh::service::testing {

class StandInProcess {
 public:
  // extra_args: further command-line options of the service.
  explicit StandInProcess(const std::filesystem::path& data_dir, bool test_controls = true,
                          const std::vector<std::string>& extra_args = {});
  ~StandInProcess();
  StandInProcess(const StandInProcess&) = delete;
  StandInProcess& operator=(const StandInProcess&) = delete;

  int http_port() const { return http_port_; }
  int https_port() const { return https_port_; }
  std::unique_ptr<httplib::Client> client() const;

  // The process's resident memory at its peak since start or the last reset, in bytes.
  std::size_t peak_memory_bytes() const;
  void reset_peak_memory() const;

  // SIGTERM and wait; the exit status.
  int stop();
  // SIGKILL and wait: no chance to finish anything.
  void kill_hard();

 private:
  pid_t pid_ = -1;
  int http_port_ = 0;
  int https_port_ = 0;
};

// The local CA the service's certificate is signed by.
std::filesystem::path standin_ca_file();

}  // namespace qmh::service::testing
