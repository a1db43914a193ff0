/*
 * Runs the service binary as a child process and gives a test its ports, an HTTP client and its
 * peak memory. The constructor forks, points the child's stdout at a pipe and blocks until the
 * first line there names both ports. All later calls hang on pid_: above zero while there is a
 * child to signal and reap, -1 otherwise. stop() and kill_hard() both set it back to -1, so after
 * either of them the other, and the destructor, do nothing.
 */
#include "support/standin_process.h"

#include "support/build_paths.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace qmh::service::testing {
namespace {

// The first line qmh-service writes, within the time a start may take.
std::string first_line(int fd) {
  std::string line;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  char c;
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    // The 200 ms limit brings a silent wait back to the deadline check; a plain blocking read
    // could outlast the 20 seconds.
    if (poll(&p, 1, 200) <= 0) continue;
    ssize_t n = read(fd, &c, 1);
    // End of the pipe: the child closed it before finishing a line, and what it did write goes
    // into the exception.
    if (n <= 0) break;
    if (c == '\n') return line;
    line.push_back(c);
  }
  throw std::runtime_error("qmh-service did not report its ports: '" + line + "'");
}

}  // namespace

std::filesystem::path standin_ca_file() { return standin_tls_path() / "ca.pem"; }

StandInProcess::StandInProcess(const std::filesystem::path& data_dir, bool test_controls,
                               const std::vector<std::string>& extra_args) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  // Port 0 lets the system pick free ports, which is why they must be read back from the first
  // line.
  std::vector<std::string> args = {service_binary_path().string(), "--data-dir", data_dir.string(), "--tls-dir",
                                   standin_tls_path().string(), "--http-port", "0", "--https-port", "0"};
  if (test_controls) args.push_back("--test-controls");
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of args, so args must be complete by now: a later
  // push_back could move them.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[0], argv.data());
    // Reached when execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // test process.
    _exit(127);
  }
  // While the parent held a write end, a child that died early would never show as end of file in
  // first_line.
  close(out[1]);
  std::string line;
  try {
    line = first_line(out[0]);
  } catch (...) {
    close(out[0]);
    // The destructor does not run for a constructor that throws, so the child has to be ended and
    // reaped here.
    kill_hard();
    throw;
  }
  close(out[0]);
  std::smatch match;
  // The whole line must match: "qmh-service listening http=40001 https=40002" gives 40001 and
  // 40002.
  if (!std::regex_match(line, match, std::regex(R"(qmh-service listening http=(\d+) https=(\d+))"))) {
    kill_hard();
    throw std::runtime_error("unexpected first line: " + line);
  }
  http_port_ = std::stoi(match[1]);
  https_port_ = std::stoi(match[2]);
}

StandInProcess::~StandInProcess() {
  if (pid_ > 0) stop();
}

std::unique_ptr<httplib::Client> StandInProcess::client() const {
  auto client = std::make_unique<httplib::Client>("127.0.0.1", http_port_);
  // A large reset on a loaded two-core runner takes well over the usual half minute.
  client->set_read_timeout(120, 0);
  return client;
}

int StandInProcess::stop() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  // This is the raw wait status, not the exit code: an exit with 1 gives 256 on Linux, to be read
  // with WIFEXITED and WEXITSTATUS.
  waitpid(pid_, &status, 0);
  // A reaped pid may be given to another process, so it must not be signalled again.
  pid_ = -1;
  return status;
}

void StandInProcess::kill_hard() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::size_t StandInProcess::peak_memory_bytes() const {
  // Linux reports VmHWM in units of 1024 bytes. Without a process the file does not open and the
  // result is 0.
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  return 0;
}

void StandInProcess::reset_peak_memory() const {
  // Writing 5 to clear_refs sets VmHWM back to the current resident size.
  std::ofstream("/proc/" + std::to_string(pid_) + "/clear_refs") << "5";
}

}  // namespace qmh::service::testing
