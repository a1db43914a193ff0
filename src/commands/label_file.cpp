/*
 * Opens the path once and runs both the type check and the reading on that descriptor, so the file
 * tested is the file read. A read that fails half-way drops the bytes gathered so far.
 */
#include "commands/label_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/unique_fd.h"

namespace qmh::commands {

Result<std::string, LabelFileError> read_label_file(const std::filesystem::path& file) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) return Failure{LabelFileError{false, std::strerror(errno)}};
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return Failure{LabelFileError{false, std::strerror(errno)}};
  if (!S_ISREG(status.st_mode)) return Failure{LabelFileError{true, "not a regular file"}};
  std::string bytes;
  // The size only reserves room; the end comes when read returns 0, so a changed length does no
  // harm.
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) return bytes;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failure{LabelFileError{false, std::strerror(errno)}};
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace qmh::commands
