/*
 * Keeps the session tokens as one JSON object on disk, with no copy in memory between calls. Every
 * get, set and remove locks the mutex and reads the file afresh under bounds on size and nesting;
 * a change then writes the whole object to a partial file and renames it over the old one. What
 * cannot be read counts as an empty object, so reading reports no errors, while a failed write
 * does. The mutex orders threads sharing one TokenFile, not several objects or processes on the
 * same path.
 */
#include "session/token_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/unique_fd.h"

namespace qmh::session {
namespace {

constexpr std::array<std::string_view, 4> kTokenNames = {"id_token", "access_token", "refresh_token", "username"};

// The file holds four tokens and a name: anything far larger, or nested
// at all deeply, is not one of ours, and reads as no session.
constexpr std::size_t kLargestFile = 256 << 10;
// The store's own object has depth 1, so 8 leaves ample room.
constexpr int kDeepestNesting = 8;

// Scans the text before parsing, so a deeply nested one is never built into a tree. Brackets
// inside strings do not count. With a limit of 8 the ninth open bracket ends the scan. It does not
// check that brackets match; that is left to the parser.
bool nesting_within(std::string_view text, int limit) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) {
        // The character after a backslash is passed over, so an escaped quote does not end the
        // string and an escaped backslash does not escape what follows.
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

// Never more than the bound is read, however large the file has grown.
std::optional<std::string> bounded_contents(const std::filesystem::path& file) {
  // O_NOFOLLOW makes the open fail when the file's own name is a link, which then reads as no
  // session.
  UniqueFd descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (descriptor.get() < 0) return std::nullopt;
  // One byte more than allowed, so a file of exactly 262,144 bytes passes while a larger one fills
  // the extra byte and is refused.
  std::string text(kLargestFile + 1, '\0');
  std::size_t filled = 0;
  while (filled < text.size()) {
    ssize_t step = ::read(descriptor.get(), text.data() + filled, text.size() - filled);
    // A signal may interrupt the read before any data came; it is simply tried again.
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) break;
    filled += static_cast<std::size_t>(step);
  }
  if (filled > kLargestFile) return std::nullopt;
  text.resize(filled);
  return text;
}

nlohmann::json read_entries(const std::filesystem::path& file) {
  auto text = bounded_contents(file);
  if (!text || !nesting_within(*text, kDeepestNesting)) return nlohmann::json::object();
  // With exceptions turned off, bad JSON gives a discarded value. That is not an object, so it
  // ends up as the empty one below.
  auto entries = nlohmann::json::parse(*text, nullptr, false);
  return entries.is_object() ? entries : nlohmann::json::object();
}

// A write may take just part of the text, so it goes on from where the last one stopped.
Status write_all(int descriptor, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    ssize_t step = ::write(descriptor, text.data() + written, text.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step < 0) return fail(std::strerror(errno));
    written += static_cast<std::size_t>(step);
  }
  return done();
}

// Created with the user's permissions only, never widened by the umask's absence.
Status write_entries(const std::filesystem::path& file, const nlohmann::json& entries) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return fail("the session store's folder cannot be made: " + error.message());
  const std::filesystem::path partial = file.string() + ".partial";
  // A new file of our own, never a link planted at that name; one left by a
  // write that broke off goes first (unlinking a link leaves its target).
  constexpr int kCreateNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int descriptor = ::open(partial.c_str(), kCreateNew, S_IRUSR | S_IWUSR);
  // Tried once more only: if the name is taken again in between, the second open fails and the
  // error is returned.
  if (descriptor < 0 && errno == EEXIST && ::unlink(partial.c_str()) == 0) {
    descriptor = ::open(partial.c_str(), kCreateNew, S_IRUSR | S_IWUSR);
  }
  if (descriptor < 0) return fail(std::string("the session store cannot be written: ") + std::strerror(errno));
  ::fchmod(descriptor, S_IRUSR | S_IWUSR);
  Status wrote = write_all(descriptor, entries.dump());
  // The data must be on the disk before the rename, or a crash could leave the real name on an
  // incomplete file. An earlier write error is kept over this one.
  if (::fsync(descriptor) != 0 && wrote) wrote = fail(std::strerror(errno));
  ::close(descriptor);
  if (!wrote) {
    ::unlink(partial.c_str());
    return fail("the session store cannot be written: " + wrote.error());
  }
  // Both names are in the same folder, so the rename replaces the old file in one step and readers
  // see either the old or the new content.
  std::filesystem::rename(partial, file, error);
  if (error) return fail("the session store cannot be written: " + error.message());
  return done();
}

}  // namespace

bool is_token_name(std::string_view name) {
  for (auto known : kTokenNames) {
    if (name == known) return true;
  }
  return false;
}

std::optional<std::string> TokenFile::get(std::string_view name) const {
  std::lock_guard lock(mutex_);
  auto entries = read_entries(file_);
  auto entry = entries.find(std::string(name));
  // A value that is not a text counts as missing, so a changed file cannot make the conversion
  // throw.
  if (entry == entries.end() || !entry->is_string()) return std::nullopt;
  return entry->get<std::string>();
}

// The lock spans reading and writing, so two changes at once cannot lose one another's entry.
// After a damaged file the new entry is the only one kept.
Status TokenFile::set(std::string_view name, const std::string& value) {
  std::lock_guard lock(mutex_);
  auto entries = read_entries(file_);
  entries[std::string(name)] = value;
  return write_entries(file_, entries);
}

Status TokenFile::remove(std::string_view name) {
  std::lock_guard lock(mutex_);
  auto entries = read_entries(file_);
  // Nothing to take out, so the file is left untouched and is not created either.
  if (entries.erase(std::string(name)) == 0) return done();
  return write_entries(file_, entries);
}

std::filesystem::path session_token_file(const std::filesystem::path& data_dir, std::string_view identifier) {
  // For the identifier com.example.app this gives com.example.app.session/tokens.json under the
  // data folder.
  return data_dir / (std::string(identifier) + ".session") / "tokens.json";
}

}  // namespace qmh::session
