/*
 * Registers the handlers that answer path questions from the page, mostly by decoding the
 * arguments and passing them to the path functions. Two local helpers register the handlers that
 * share a shape, one for a list of paths and one for a single path. The directory and basename
 * handlers are written out because they also read an optional argument. Each handler replies once,
 * with the decoding error or with the result.
 */
#include "operations/path_operations.h"

#include <filesystem>

#include "bridge/argument_decoding.h"
#include "operations/path_functions.h"

namespace qmh::operations {
namespace {

// Maps the page's name for a folder to its location. The error for temp is passed on as it came,
// while a failed lookup of downloads is replaced by a fixed text.
Result<std::filesystem::path> directory(seams::KnownFolders& folders, const std::string& name) {
  if (name == "temp") return folders.temp_dir();
  if (name == "download") {
    auto downloads = folders.downloads_dir();
    if (!downloads) return fail("unknown path");
    return *downloads;
  }
  return fail("unknown directory " + name);
}

}  // namespace

void register_path_operations(bridge::HostOperationRouter& router, seams::KnownFolders& folders) {
  router.add("path|resolve_directory",
             [&folders](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
               auto arguments = bridge::PageArguments::operation("path|resolve_directory", args);
               auto name = arguments.text("directory");
               if (!name) return reply(fail(name.error()));
               auto below = arguments.optional_text("path");
               if (!below) return reply(fail(below.error()));
               auto folder = directory(folders, *name);
               if (!folder) return reply(fail(folder.error()));
               // Without a path below it, or with an empty one, the folder is answered exactly as
               // reported; otherwise the join also normalizes it.
               if (!*below || (*below)->empty()) return reply(nlohmann::ordered_json(folder->string()));
               reply(nlohmann::ordered_json(join_paths({folder->string(), **below})));
             });

  // The handler keeps `key` as a bare pointer, so callers must pass a string that lives as long as
  // the router, such as a literal. `router` itself is used only while registering.
  auto add_list = [&router](const char* key, auto function) {
    router.add(key, [key, function](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
      auto paths = bridge::PageArguments::operation(key, args).text_list("paths");
      if (!paths) return reply(fail(paths.error()));
      reply(nlohmann::ordered_json(function(*paths)));
    });
  };
  add_list("path|join", [](const std::vector<std::string>& paths) { return join_paths(paths); });
  add_list("path|resolve", [](const std::vector<std::string>& paths) {
    // The working directory is read on each call, so a later change of it shows in the next
    // answer.
    return resolve_paths(paths, std::filesystem::current_path().string());
  });

  // The reply takes its JSON type from what `function` returns: text for most, a boolean for
  // is_absolute.
  auto add_unary = [&router](const char* key, auto function) {
    router.add(key, [key, function](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
      auto path = bridge::PageArguments::operation(key, args).text("path");
      if (!path) return reply(fail(path.error()));
      reply(nlohmann::ordered_json(function(*path)));
    });
  };
  add_unary("path|normalize", [](const std::string& path) { return normalize_path(path); });
  add_unary("path|dirname", [](const std::string& path) { return path_dirname(path); });
  add_unary("path|extname", [](const std::string& path) { return path_extname(path); });
  add_unary("path|is_absolute", [](const std::string& path) { return !path.empty() && path.front() == '/'; });

  router.add("path|basename", [](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto arguments = bridge::PageArguments::operation("path|basename", args);
    auto path = arguments.text("path");
    if (!path) return reply(fail(path.error()));
    auto ext = arguments.optional_text("ext");
    if (!ext) return reply(fail(ext.error()));
    // An absent `ext` becomes "", which path_basename takes as nothing to strip.
    reply(nlohmann::ordered_json(path_basename(*path, ext->value_or(""))));
  });
}

}  // namespace qmh::operations
