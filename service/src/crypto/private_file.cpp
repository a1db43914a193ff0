/*
 * Stores a file by writing a temporary one beside it, syncing it and renaming it over the target.
 * Until the rename, the target keeps its old content; each failure after creation removes the
 * temporary file and returns the reason.
 */
#include "crypto/private_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "crypto/bytes.h"

namespace qmh::service {
namespace {

qmh::Status write_with_mode(const std::filesystem::path& path, const std::string& content,
                            mode_t mode) {
  std::filesystem::path temp = path;
  // Same directory as the target, because rename cannot cross file systems. The random suffix and
  // O_EXCL keep two writers from sharing a temporary file.
  temp += ".tmp-" + random_token(6);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return qmh::fail("cannot create " + temp.string() + ": " + std::strerror(errno));
  const char* data = content.data();
  std::size_t left = content.size();
  // write may take only part of the data or be interrupted, so the loop goes on from where it
  // stopped.
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Saved first, since close and unlink may change errno.
      std::string reason = std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return qmh::fail("cannot write " + temp.string() + ": " + reason);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || ::rename(temp.c_str(), path.c_str()) != 0) {
    std::string reason = std::strerror(errno);
    ::unlink(temp.c_str());
    return qmh::fail("cannot store " + path.string() + ": " + reason);
  }
  return qmh::done();
}

}  // namespace

qmh::Status write_private_file(const std::filesystem::path& path, const std::string& content) {
  return write_with_mode(path, content, 0600);
}

qmh::Status write_public_file(const std::filesystem::path& path, const std::string& content) {
  return write_with_mode(path, content, 0644);
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace qmh::service
