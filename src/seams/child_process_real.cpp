/*
 * Starts a program in its own process group, collects its output through two pipes and waits for
 * it under a deadline. One poll loop watches both pipes and the process, and every started run
 * ends in reap. The set of running groups and the ended flag share one mutex, which lets end_all
 * kill runs that other threads are waiting on and stop new ones.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "core/unique_fd.h"
#include "seams/child_process.h"

extern char** environ;

namespace qmh::seams {
namespace {

class Pipe {
 public:
  Pipe() {
    std::array<int, 2> fds{-1, -1};
    // Close-on-exec keeps these ends out of other programs started meanwhile; a stray copy of a
    // write end would hold back the end of the output.
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) return;
    read_ = UniqueFd(fds[0]);
    write_ = UniqueFd(fds[1]);
  }
  bool ok() const { return static_cast<bool>(read_); }
  int read_end() const { return read_.get(); }
  int write_end() const { return write_.get(); }
  void close_read() { read_.reset(); }
  void close_write() { write_.reset(); }

 private:
  UniqueFd read_;
  UniqueFd write_;
};

class SpawnActions {
 public:
  SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

class SpawnAttributes {
 public:
  SpawnAttributes() { ::posix_spawnattr_init(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// Reads whatever is ready on the open pipes into their buffers; a pipe at
// its end is closed.
void drain(Pipe& pipe, std::string& into) {
  char buffer[4096];
  ssize_t got = ::read(pipe.read_end(), buffer, sizeof buffer);
  if (got > 0) {
    into.append(buffer, static_cast<std::size_t>(got));
  } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
    pipe.close_read();
  }
}

}  // namespace

Result<ChildProcessOutcome> RealChildProcessRunner::run(const std::vector<std::string>& argv,
                                                        std::chrono::milliseconds timeout) {
  if (argv.empty()) return fail("no program given");
  Pipe out, err;
  // none
  if (!out.ok() || !err.ok()) return fail(std::strerror(errno));

  SpawnActions actions;
  ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(actions.get(), out.write_end(), STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(actions.get(), err.write_end(), STDERR_FILENO);
  // Its own process group, so a time-out also ends whatever it started.
  SpawnAttributes attributes;
  ::posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP);
  ::posix_spawnattr_setpgroup(attributes.get(), 0);

  std::vector<char*> arguments;
  // The pointers refer to argv's own strings, so argv must stay unchanged until the spawn. The
  // list has to end with a null pointer.
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  pid_t pid = 0;
  {
    // Started and recorded at once, so end_all never misses a run.
    std::lock_guard lock(mutex_);
    if (ended_) return fail("the host is exiting");
    int spawned = ::posix_spawnp(&pid, arguments[0], actions.get(), attributes.get(), arguments.data(), environ);
    // posix_spawnp returns the error number itself and does not report through errno.
    if (spawned != 0) return fail(std::strerror(spawned));
    running_.insert(pid);
  }
  // The parent's copies must go, or the pipes would never report their end and each run would last
  // until the time-out.
  out.close_write();
  err.close_write();

  // Watching the process itself as well as its pipes: one that closes
  // its output and hangs is still caught by the time-out.
  UniqueFd process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (process.get() < 0) {
    // Saved before kill and reap, which can overwrite errno.
    int error = errno;
    ::kill(-pid, SIGKILL);
    reap(pid);
    return fail(std::strerror(error));
  }

  ChildProcessOutcome outcome;
  bool exited = false;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Ends only when the process has exited and both pipes are closed. A descendant that keeps an
  // output open therefore holds the run until the deadline.
  while (!exited || out.read_end() >= 0 || err.read_end() >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The rest is cut to whole milliseconds, so 0.4 ms left already counts as timed out.
    if (left.count() <= 0) {
      outcome.timed_out = true;
      break;
    }
    // poll skips negative descriptors, so a closed pipe (-1) or an exited process drops out of the
    // watch.
    std::array<pollfd, 3> watched = {pollfd{out.read_end(), POLLIN, 0}, pollfd{err.read_end(), POLLIN, 0},
                                     pollfd{exited ? -1 : process.get(), POLLIN, 0}};
    // An interrupted poll leaves revents at 0 and the loop goes round again. Any other failure is
    // treated as a time-out, so the group is killed before the blocking wait.
    if (::poll(watched.data(), watched.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) {
      outcome.timed_out = true;
      break;
    }
    if (watched[0].revents != 0) drain(out, outcome.standard_output);
    if (watched[1].revents != 0) drain(err, outcome.standard_error);
    if (watched[2].revents != 0) exited = true;
  }
  // The negative number addresses the whole group. The process is not reaped yet, so the number
  // still belongs to this run.
  if (outcome.timed_out) ::kill(-pid, SIGKILL);

  const int status = reap(pid);
  // Output read before a time-out is kept, and a killed process gives -1.
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

int RealChildProcessRunner::reap(pid_t pid) {
  {
    // Forgotten before it is reaped: until then its number cannot be
    // another process's.
    std::lock_guard lock(mutex_);
    running_.erase(pid);
  }
  int status = 0;
  // A signal can interrupt the wait; giving up then would leave the process unreaped and the
  // status at 0.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

void RealChildProcessRunner::end_all() {
  std::lock_guard lock(mutex_);
  // Set under the lock that run holds while it checks and spawns: a run is either already in the
  // set and killed here, or it sees the flag and starts nothing.
  ended_ = true;
  for (pid_t group : running_) ::kill(-group, SIGKILL);
}

}  // namespace qmh::seams
