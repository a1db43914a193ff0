/*
 * Creates the update folder and writes files into it with POSIX calls. extract_entries walks the
 * archive entries in order, makes missing folders and hands file data to write_new_file, which
 * refuses a path that already exists. A failure ends the work at once, and what was written before
 * stays.
 */
#include "updater/package_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace qmh::updater {
namespace {

std::string os_error(const std::filesystem::path& path) { return path.string() + ": " + std::strerror(errno); }

// Each folder on the way, created when missing; an existing non-folder fails.
Status make_folders(const std::filesystem::path& folder, const std::filesystem::path& relative) {
  std::filesystem::path at = folder;
  for (const auto& step : relative) {
    at /= step;
    if (::mkdir(at.c_str(), 0700) != 0) {
      struct stat info {};
      // lstat does not follow links, so a symbolic link to a folder is refused here as well.
      if (errno != EEXIST || ::lstat(at.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return fail(os_error(at));
    }
  }
  return done();
}

}  // namespace

Result<std::filesystem::path> make_package_folder(const std::filesystem::path& parent, std::string_view product,
                                                  std::string_view version) {
  // mkdtemp's six characters are drawn from A-Z, a-z and 0-9.
  std::string name = (parent / (std::string(product) + "-" + std::string(version) + "-updater-XXXXXX")).string();
  // mkdtemp overwrites the six X in place, so name must be a writable buffer; the new folder is
  // open to its owner alone.
  if (::mkdtemp(name.data()) == nullptr) return fail(os_error(name));
  return std::filesystem::path(name);
}

Status write_new_file(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return fail(os_error(path));
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    // A signal interrupted the call before any byte was written, so the same piece is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Taken before close, which may change errno.
      auto error = os_error(path);
      ::close(fd);
      return fail(error);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return fail(os_error(path));
  return done();
}

Status extract_entries(const std::vector<ZipEntry>& entries, const std::filesystem::path& folder) {
  for (const auto& entry : entries) {
    const std::filesystem::path relative(entry.folder() ? entry.name.substr(0, entry.name.size() - 1) : entry.name);
    if (entry.folder()) {
      if (auto made = make_folders(folder, relative); !made) return made;
      continue;
    }
    // For a top-level file parent_path() is empty and make_folders does nothing.
    if (auto made = make_folders(folder, relative.parent_path()); !made) return made;
    if (auto written = write_new_file(folder / relative, entry.data, 0600); !written) return written;
  }
  return done();
}

}  // namespace qmh::updater
