#include "commands/csv_report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/escaped_text.h"
#include "core/unique_fd.h"

namespace qmh::commands {
namespace {

// Names tried after the first when each turns out to be taken by the time
// it is created; the clock would have to stand still for all of them.
constexpr int kNameAttempts = 100;

// The longest name a Linux file system keeps, in bytes.
constexpr std::size_t kLongestName = 255;

// Cut to at most `size` bytes without splitting a UTF-8 sequence.
std::string cut_to(std::string text, std::size_t size) {
  if (text.size() <= size) return text;
  while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  text.resize(size);
  return text;
}

bool exists_at(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// Created only if nothing is there yet, and never through a link planted
// at that name.
int create_new(const std::filesystem::path& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

Status write_all(UniqueFd& file, const std::string& contents) {
  std::size_t written = 0;
  while (written < contents.size()) {
    ssize_t done = ::write(file.get(), contents.data() + written, contents.size() - written);
    if (done < 0) {
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    written += static_cast<std::size_t>(done);
  }
  if (!file.close()) return fail(std::strerror(errno));
  return done();
}

}  // namespace

bool is_report_file_name(std::string_view name) {
  constexpr std::string_view kSuffix = ".csv";
  return is_plain_file_name(name) && !name.starts_with('.') && name.size() > kSuffix.size() &&
         name.ends_with(kSuffix);
}

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
  }
  const bool drive_prefix = name.size() >= 2 && name[1] == ':' &&
                            ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  return !drive_prefix;
}

Result<std::filesystem::path> unique_report_path(const std::filesystem::path& target,
                                                 std::chrono::system_clock::time_point now) {
  const std::string name = target.filename().string();
  if (name.empty()) return fail("Failed to build unique filename");
  const std::size_t dot = name.rfind('.');
  const bool has_extension = dot != std::string::npos && dot != 0 && dot + 1 < name.size();
  const std::string stem = (dot != std::string::npos && dot != 0) ? name.substr(0, dot) : name;

  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  if (millis < 0) return fail("Failed to generate unique filename: the system clock is set before 1970-01-01");
  std::string suffix = "_" + std::to_string(millis);
  if (has_extension) suffix += "." + name.substr(dot + 1);
  // A stem that fills the name alone gives way to the stamp.
  if (suffix.size() >= kLongestName) return fail("Failed to build unique filename");
  return target.parent_path() / (cut_to(stem, kLongestName - suffix.size()) + suffix);
}

Result<bridge::SaveCsvResult> save_csv_to_downloads(seams::KnownFolders& folders, const std::string& filename,
                                                    const std::string& contents, std::ostream& log,
                                                    const Clock& clock) {
  // A refused name may hold line breaks and NULs; a plain name reads the same escaped.
  log << "[Reports] save_csv_to_downloads: start filename=" << escaped_text(filename) << "\n" << std::flush;
  if (!is_plain_file_name(filename)) return fail("Not a plain file name: " + filename);
  // Downloads may be the home folder itself: no name the shell or the session reads.
  if (!is_report_file_name(filename)) return fail("Not a report file name (<name>.csv, no leading dot): " + filename);
  std::optional<std::filesystem::path> downloads = folders.downloads_dir();
  if (!downloads) return fail("Failed to resolve Downloads directory: unknown path");
  log << "[Reports] save_csv_to_downloads: downloads_dir=" << downloads->string() << "\n" << std::flush;

  const std::filesystem::path requested = *downloads / filename;
  std::filesystem::path target = requested;
  if (exists_at(target)) {
    Result<std::filesystem::path> unique = unique_report_path(requested, clock());
    if (!unique) return fail(unique.error());
    target = *unique;
  }
  // A name taken since the check gets the next millisecond's name, so the
  // file that appeared is left as it is.
  int fd = create_new(target);
  for (int attempt = 1; fd < 0 && errno == EEXIST && attempt < kNameAttempts; ++attempt) {
    Result<std::filesystem::path> unique = unique_report_path(requested, clock() + std::chrono::milliseconds(attempt));
    if (!unique) return fail(unique.error());
    target = *unique;
    fd = create_new(target);
  }
  const int open_error = errno;
  UniqueFd file(fd);
  log << "[Reports] save_csv_to_downloads: target_path=" << target.string() << "\n" << std::flush;
  if (file.get() < 0) return fail(std::string("Failed to write report file: ") + std::strerror(open_error));
  Status written = write_all(file, contents);
  if (!written) {
    // The file was made by this call alone: half a report is not left under the asked name.
    ::unlink(target.c_str());
    return fail("Failed to write report file: " + written.error());
  }
  log << "[Reports] save_csv_to_downloads: write complete\n" << std::flush;
  return bridge::SaveCsvResult{target.string()};
}

}  // namespace qmh::commands
