/*
 * Answers a request for a local file with a whole, partial or multipart response. The URI becomes
 * a decoded path, the path is checked against the scope, and the opened descriptor is checked
 * again before any content is read. From there on size and content come from the descriptor, so
 * another file renamed over the path cannot change the answer halfway. A Range header leads to 206
 * or 416; without one the whole file follows, or just its headers for HEAD. Scope refusals end as
 * 403, missing files as 404 and failed reads as 500.
 */
#include "assets/temp_file_request.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "assets/content_type.h"
#include "assets/path_scope.h"
#include "assets/range_boundary.h"
#include "assets/range_request.h"
#include "assets/utf8_text.h"
#include "core/unique_fd.h"

namespace qmh::assets {
namespace {

// Serves two ends: the type is detected from this much, and a file no longer than this needs no
// second read.
constexpr std::size_t kSniffPrefixBytes = 8192;

SchemeResponse empty_answer(int status, std::string_view origin) {
  SchemeResponse response;
  response.status = status;
  response.headers = {{"Access-Control-Allow-Origin", std::string(origin)}};
  return response;
}

SchemeResponse failure_answer(std::string text, std::string_view origin) {
  SchemeResponse response;
  response.status = 500;
  response.headers = {{"Content-Type", "text/plain"}, {"Access-Control-Allow-Origin", std::string(origin)}};
  response.body = std::move(text);
  return response;
}

// The decoded file path: the URI's path without its leading "/".
std::string file_path_of(std::string_view uri) {
  // Cut before decoding, so a percent-encoded "?" or "#" stays part of the file name.
  uri = uri.substr(0, uri.find_first_of("?#"));
  std::size_t scheme_end = uri.find("://");
  std::string_view after_scheme = scheme_end == std::string_view::npos ? uri : uri.substr(scheme_end + 3);
  std::size_t path_start = after_scheme.find('/');
  if (path_start == std::string_view::npos) return {};
  // Drops only the slash after the host, so the file's own leading slash must still follow:
  // "/%2Ftmp%2Fa.pdf" gives "/tmp/a.pdf".
  return to_valid_utf8(percent_decode(after_scheme.substr(path_start + 1)));
}

// Compares whole components: "a/../b" is caught, "a..b" is not. It has to see the path after
// decoding and before resolve_links, which would fold ".." away.
bool has_parent_component(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

// What the descriptor really names, so a link swapped in after the check
// is caught.
std::filesystem::path opened_path(int fd) {
  std::error_code error;
  auto target = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
  // An unreadable link gives an empty path, which lies_below never accepts.
  return error ? std::filesystem::path() : target;
}

// Reads exactly `size` bytes at `offset`; a file that shrank meanwhile is
// a failure, not a short answer.
Result<std::string> read_at(int fd, std::uint64_t offset, std::uint64_t size) {
  std::string bytes(size, '\0');
  std::uint64_t done = 0;
  while (done < size) {
    // pread may return fewer bytes than asked, so the loop goes on from `done`. It leaves the
    // descriptor's position alone, so ranges can be read in any order.
    ssize_t got = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      // A signal interrupted the call before it read anything; the same read is repeated.
      if (errno == EINTR) continue;
      return fail(std::strerror(errno));
    }
    if (got == 0) return fail("the file became shorter while it was read");
    done += static_cast<std::uint64_t>(got);
  }
  return bytes;
}

std::string content_range(ByteRange range, std::uint64_t length) {
  return "bytes " + std::to_string(range.start) + "-" + std::to_string(range.end) + "/" + std::to_string(length);
}

}  // namespace

bool TempFileScope::admits(const std::filesystem::path& resolved) const {
  // The emptiness test must come first: calling an empty std::function throws.
  return lies_below(resolved, temp_dir) || (extra_allowed && extra_allowed(resolved));
}

SchemeResponse serve_temp_file_request(const TempFileRequest& request, const TempFileScope& scope,
                                       std::string_view origin) {
  const std::string file_path = file_path_of(request.uri);
  if (has_parent_component(file_path)) return empty_answer(403, origin);
  std::filesystem::path path(file_path);
  // A relative path would otherwise be resolved against the process's working directory.
  if (!path.is_absolute()) return empty_answer(403, origin);
  Result<std::filesystem::path> resolved = resolve_links(path);
  if (!resolved || !scope.admits(*resolved)) return empty_answer(403, origin);

  // Not blocking, so a FIFO planted in the folder cannot hang the window;
  // not following, so a link swapped in since the check is refused.
  UniqueFd file(::open(resolved->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (file.get() < 0) {
    // A path that does not exist still passes resolve_links, so a missing file inside the scope is
    // first noticed here.
    if (errno == ENOENT || errno == ENOTDIR) return empty_answer(404, origin);
    // ELOOP is what O_NOFOLLOW reports when the last component is a link.
    if (errno == EACCES || errno == EPERM || errno == ELOOP) return empty_answer(403, origin);
    return failure_answer(std::strerror(errno), origin);
  }
  // O_NOFOLLOW covers the last component alone; a folder above it exchanged for a link shows up
  // here.
  if (!scope.admits(opened_path(file.get()))) return empty_answer(403, origin);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return failure_answer(std::strerror(errno), origin);
  // Folders and special files are nothing the process may read as a file.
  if (!S_ISREG(status.st_mode)) return empty_answer(403, origin);
  // Every later read and header relies on this one length; if the file shrinks afterwards, read_at
  // fails and the answer is 500.
  const auto length = static_cast<std::uint64_t>(status.st_size);

  Result<std::string> prefix = read_at(file.get(), 0, std::min<std::uint64_t>(length, kSniffPrefixBytes));
  if (!prefix) return failure_answer(prefix.error(), origin);
  const std::string type = mime_type_for(*prefix, file_path);

  SchemeResponse response;
  response.headers = {{"Access-Control-Allow-Origin", std::string(origin)}, {"Content-Type", type}};

  if (request.range) {
    std::optional<std::vector<ByteRange>> ranges = parse_byte_ranges(*request.range, length);
    // Covers a malformed header as well as ranges that all miss the file; the "*" form tells the
    // client the real length.
    if (!ranges) {
      SchemeResponse refusal;
      refusal.status = 416;
      refusal.headers = {{"Content-Range", "bytes */" + std::to_string(length)}};
      return refusal;
    }
    response.status = 206;
    response.headers.emplace_back("Accept-Ranges", "bytes");
    response.headers.emplace_back("Access-Control-Expose-Headers", "content-range");
    if (ranges->size() == 1) {
      // An open range is shortened too: "bytes=0-" of a 5000000-byte file is answered with
      // 0-1023999, and Content-Range lets the client ask for the rest.
      ByteRange range = limit_range(ranges->front());
      Result<std::string> slice = read_at(file.get(), range.start, range.end - range.start + 1);
      if (!slice) return failure_answer(slice.error(), origin);
      response.headers.emplace_back("Content-Range", content_range(range, length));
      response.headers.emplace_back("Content-Length", std::to_string(slice->size()));
      response.body = std::move(*slice);
      return response;
    }
    const std::string boundary = range_boundary();
    // Index 1 is the Content-Type set above, so the order of those two headers matters. The file's
    // own type moves into each part.
    response.headers[1].second = "multipart/byteranges; boundary=" + boundary;
    for (ByteRange range : *ranges) {
      // Cut before the read and the part's header, so both state the same range.
      range = limit_range(range);
      Result<std::string> slice = read_at(file.get(), range.start, range.end - range.start + 1);
      if (!slice) return failure_answer(slice.error(), origin);
      response.body += "\r\n--" + boundary + "\r\n";
      response.body += "content-type: " + type + "\r\n";
      response.body += "content-range: " + content_range(range, length) + "\r\n\r\n";
      response.body += *slice;
    }
    // The two extra dashes mark the end of the multipart body.
    response.body += "\r\n--" + boundary + "--\r\n";
    return response;
  }

  response.headers.emplace_back("Content-Length", std::to_string(length));
  // HEAD gets the same headers as a full answer, with the file's length but no body.
  if (request.method == "HEAD") return response;
  // The prefix already holds the whole file, so it is moved out instead of read again.
  if (length <= kSniffPrefixBytes) {
    response.body = std::move(*prefix);
    return response;
  }
  Result<std::string> whole = read_at(file.get(), 0, length);
  if (!whole) return failure_answer(whole.error(), origin);
  response.body = std::move(*whole);
  return response;
}

}  // namespace qmh::assets
