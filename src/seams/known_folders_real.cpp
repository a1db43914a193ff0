#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "seams/known_folders.h"

namespace qmh::seams {
namespace {

// The folder must be ours alone: a folder someone else made (or a link
// planted at its name) under /tmp would let them read or swap the files.
Status check_private_folder(const std::filesystem::path& folder) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0) return fail(folder.string() + ": " + std::strerror(errno));
  if (S_ISLNK(status.st_mode) || !S_ISDIR(status.st_mode)) return fail(folder.string() + " is not a folder");
  if (status.st_uid != ::getuid()) return fail(folder.string() + " belongs to another user");
  if ((status.st_mode & 077) != 0) return fail(folder.string() + " is open to other users");
  return done();
}

}  // namespace

std::optional<std::filesystem::path> RealKnownFolders::downloads_dir() {
  const char* special = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  std::filesystem::path folder = special ? std::filesystem::path(special)
                                         : std::filesystem::path(g_get_home_dir()) / "Downloads";
  // A fresh account may have no such folder yet; a failure here shows up
  // as the write's own error.
  g_mkdir_with_parents(folder.c_str(), 0755);
  return folder;
}

Result<std::filesystem::path> RealKnownFolders::temp_dir() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::filesystem::path folder = runtime && runtime[0] == '/'
                                     ? std::filesystem::path(runtime) / "qmh"
                                     : std::filesystem::path("/tmp") / ("qmh-" + std::to_string(::getuid()));
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return fail(folder.string() + ": " + std::strerror(errno));
  }
  Status checked = check_private_folder(folder);
  if (!checked) return fail(checked.error());
  return folder;
}

}  // namespace qmh::seams
