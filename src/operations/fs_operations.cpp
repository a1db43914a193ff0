/*
 * Writes files for the page, either whole in one call or piece by piece through a handle.
 * Operations that take a path first have it admitted by the scope, then open the resolved path and
 * not the one given. fs|open puts the descriptor into the resource table and replies with its id,
 * which fs|write uses later. Failures go back as the reply, with system errors given in words.
 */
#include "operations/fs_operations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "operations/lazy_path_scope.h"
#include "bridge/argument_decoding.h"
#include "core/unique_fd.h"

namespace qmh::operations {
namespace {

// An open descriptor behind a resource id. The mutex is held for a whole write, so close() waits
// for a running write to end and two writes to one file do not mix their bytes.
class OpenFile final : public Resource {
 public:
  explicit OpenFile(UniqueFd fd) : fd_(std::move(fd)) {}
  void close() override {
    std::lock_guard lock(mutex_);
    fd_.reset();
  }
  Result<std::size_t> write(std::string_view data);

 private:
  std::mutex mutex_;
  UniqueFd fd_;
};

// Reads errno as it stands, so call it before another system call can overwrite it.
std::string os_error() { return std::strerror(errno); }

// One ::write may take fewer bytes than offered: if 4 of 10 are taken, the loop goes on with the
// other 6. EINTR means nothing was written, so the same bytes are tried again. After any other
// error, the bytes written earlier stay in the file.
Status write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    auto written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(os_error());
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return done();
}

Result<std::size_t> OpenFile::write(std::string_view data) {
  std::lock_guard lock(mutex_);
  // A caller may have fetched the object just before it was closed, so the descriptor is tested
  // under the lock.
  if (!fd_) return fail("the file is closed");
  if (auto written = write_all(fd_.get(), data); !written) return fail(written.error());
  return data.size();
}

// The defaults suit a whole-file write: create the file if it is absent, empty it if it is there.
struct OpenFlags {
  bool append = false;
  bool truncate = true;
  bool create = true;
  bool create_new = false;
};

Result<std::filesystem::path> admitted_path(LazyPathScope& scope, const std::string& path) {
  auto compiled = scope.get();
  if (!compiled) return fail(compiled.error());
  auto resolved = (*compiled)->admit(path);
  // The message repeats the path as the page gave it, not the resolved one.
  if (!resolved) return fail("forbidden path: " + path);
  return *resolved;
}

// The resolved path is opened without following a link in its last step,
// so a link put there after the check cannot redirect the write.
Result<UniqueFd> open_for_writing(const std::filesystem::path& resolved, const std::string& shown,
                                  const OpenFlags& flags) {
  // O_CLOEXEC keeps the descriptor from passing to a program started with exec.
  int mode = O_WRONLY | O_CLOEXEC | O_NOFOLLOW;
  if (flags.append) mode |= O_APPEND;
  // Append wins over truncate. Since truncate defaults to true, {append: true} alone would
  // otherwise empty the file it is meant to extend.
  if (flags.truncate && !flags.append) mode |= O_TRUNC;
  if (flags.create) mode |= O_CREAT;
  // O_EXCL makes the open fail when the file exists. O_CREAT is set again here because create_new
  // has to work even with create set to false.
  if (flags.create_new) mode |= O_CREAT | O_EXCL;
  // The mode 0644 counts only for a newly created file and is reduced by the umask.
  UniqueFd fd(::open(resolved.c_str(), mode, 0644));
  if (!fd) return fail("failed to open file at path: " + shown + " with error: " + os_error());
  return fd;
}

Status write_whole_file(LazyPathScope& scope, const std::string& path, std::string_view data) {
  // Admission comes before the open, because the open already truncates: a refused path must not
  // lose its contents.
  auto resolved = admitted_path(scope, path);
  if (!resolved) return fail(resolved.error());
  auto fd = open_for_writing(*resolved, path, OpenFlags{});
  if (!fd) return fail(fd.error());
  if (auto written = write_all(fd->get(), data); !written) {
    return fail("failed to write file at path: " + path + " with error: " + written.error());
  }
  return done();
}

Result<OpenFlags> open_flags(const bridge::PageArguments& arguments) {
  const auto& options = arguments.raw("options");
  OpenFlags flags;
  if (options.is_null()) return flags;
  auto inner = bridge::PageArguments::operation("fs|open", options);
  auto append = inner.flag("append", false);
  auto truncate = inner.flag("truncate", true);
  auto create = inner.flag("create", true);
  auto create_new = inner.flag("createNew", false);
  // All four are decoded first; the first bad one in this order gives the error.
  for (const auto* flag : {&append, &truncate, &create, &create_new}) {
    if (!*flag) return fail(flag->error());
  }
  return OpenFlags{*append, *truncate, *create, *create_new};
}

void reply_status(const Status& status, const bridge::Reply& reply) {
  if (!status) return reply(fail(status.error()));
  reply(nlohmann::ordered_json(nullptr));
}

}  // namespace

void register_fs_operations(bridge::HostOperationRouter& router, const capability::CapabilityTable& table,
                            capability::PickedFiles& picked, seams::KnownFolders& folders,
                            ResourceTable& resources) {
  // One scope, looked up under "fs|write_file", serves the three operations that take a path, so
  // entries for that key also govern fs|write_text_file and fs|open.
  auto scope = std::make_shared<LazyPathScope>(table, "fs|write_file", folders, &picked);

  router.add("fs|write_file", [scope](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("fs|write_file", args);
    auto path = arguments.text("path");
    if (!path) return reply(fail(path.error()));
    auto data = arguments.bytes("data");
    if (!data) return reply(fail(data.error()));
    reply_status(write_whole_file(*scope, *path, *data), reply);
  });

  router.add("fs|write_text_file", [scope](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("fs|write_text_file", args);
    auto path = arguments.text("path");
    if (!path) return reply(fail(path.error()));
    auto contents = arguments.text("contents");
    if (!contents) return reply(fail(contents.error()));
    reply_status(write_whole_file(*scope, *path, *contents), reply);
  });

  router.add("fs|open", [scope, &resources](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("fs|open", args);
    auto path = arguments.text("path");
    if (!path) return reply(fail(path.error()));
    // Options are decoded before the path is opened, so a bad flag neither creates nor truncates a
    // file.
    auto flags = open_flags(arguments);
    if (!flags) return reply(fail(flags.error()));
    auto resolved = admitted_path(*scope, *path);
    if (!resolved) return reply(fail(resolved.error()));
    auto fd = open_for_writing(*resolved, *path, *flags);
    if (!fd) return reply(fail(fd.error()));
    // The descriptor moves into the resource, which the table holds from here on under the
    // returned id.
    reply(nlohmann::ordered_json{{"rid", resources.add(std::make_shared<OpenFile>(std::move(fd.value())))}});
  });

  // No path is involved here: the scope was applied when fs|open gave out the id.
  router.add("fs|write", [&resources](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("fs|write", args);
    auto rid = arguments.resource_id();
    if (!rid) return reply(fail(rid.error()));
    auto data = arguments.bytes("data");
    if (!data) return reply(fail(data.error()));
    auto file = resources.get<OpenFile>(*rid);
    if (!file) return reply(fail(file.error()));
    auto written = (*file)->write(*data);
    if (!written) return reply(fail(written.error()));
    // On success this is the full length of the decoded data, as write_all either writes
    // everything or fails.
    reply(nlohmann::ordered_json{{"written", *written}});
  });
}

}  // namespace qmh::operations
