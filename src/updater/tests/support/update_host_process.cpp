/*
 * Runs the update host as a child process and turns its standard output into data that tests can
 * wait for. The constructor forks, reads the port from the first line and only then starts the
 * reader thread, which owns the pipe's read end from there on. That thread appends request lines
 * to requests_ under mutex_, and requests() waits on logged_ for them.
 */
#include "support/update_host_process.h"

#include "support/build_paths.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace qmh::updater::testing {
namespace {

constexpr std::string_view kListening = "qmh-update-host listening port=";
constexpr std::string_view kRequest = "request ";

// One line from the pipe, waiting at most until `deadline`.
bool read_line(int fd, std::string& line, std::chrono::steady_clock::time_point deadline) {
  line.clear();
  char c;
  while (std::chrono::steady_clock::now() < deadline) {
    // Polling in slices of 100 ms lets the deadline be checked while the host is silent.
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    if (read(fd, &c, 1) <= 0) return false;
    if (c == '\n') return true;
    line.push_back(c);
  }
  return false;
}

}  // namespace

std::filesystem::path update_host_authority_file() { return standin_tls_path() / "ca.pem"; }

UpdateHostProcess::UpdateHostProcess(const std::filesystem::path& root, const std::vector<std::string>& faults) {
  std::vector<std::string> args{update_host_binary_path().string(), "--root", root.string(), "--tls-dir",
                                standin_tls_path().string(), "--port", "0", "--log-requests"};
  for (const auto& fault : faults) args.insert(args.end(), {"--fault", fault});
  // execv takes char pointers, and these point into args, which must not change after this loop.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // If the parent kept this write end open, read_line would never see the end of the pipe.
  close(out[1]);
  std::string line;
  if (!read_line(out[0], line, std::chrono::steady_clock::now() + std::chrono::seconds(20)) ||
      line.rfind(kListening, 0) != 0) {
    close(out[0]);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error("qmh-update-host did not report its port: '" + line + "'");
  }
  port_ = std::stoi(line.substr(kListening.size()));
  reader_ = std::thread([this, fd = out[0]] { read_log(fd); });
}

UpdateHostProcess::~UpdateHostProcess() {
  // The child must end before the join, because the reader leaves its loop only at the end of the
  // pipe.
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  reader_.join();
}

void UpdateHostProcess::read_log(int fd) {
  std::string line;
  while (read_line(fd, line, std::chrono::steady_clock::time_point::max())) {
    if (line.rfind(kRequest, 0) != 0) continue;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(nlohmann::json::parse(line.substr(kRequest.size())));
    }
    logged_.notify_all();
  }
  close(fd);
}

std::string UpdateHostProcess::origin() const { return "https://updates.qmh.localhost:" + std::to_string(port_); }

std::vector<nlohmann::json> UpdateHostProcess::requests(std::size_t count) const {
  std::unique_lock lock(mutex_);
  logged_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_.size() >= count; });
  return requests_;
}

}  // namespace qmh::updater::testing
