/*
 * Works on path text alone, without looking at the file system, so symbolic links play no part.
 * Joining and resolving first build one string and leave the folding of "." and ".." to
 * `normalize_path`; the functions that take a path apart only strip slashes and cut, leaving such
 * steps as they are.
 */
#include "operations/path_functions.h"

namespace qmh::operations {
namespace {

// Stops at one character so that the root "/" survives.
std::string_view without_trailing_slashes(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

}  // namespace

// Keeps a trailing slash and gives "." when a relative path folds to nothing: "/a/./b//../c/"
// becomes "/a/c/", and "a/.." becomes ".".
std::string normalize_path(std::string_view path) {
  if (path.empty()) return ".";
  const bool absolute = path.front() == '/';
  const bool trailing = path.back() == '/';
  std::vector<std::string_view> steps;
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    auto step = path.substr(start, end - start);
    if (step == "..") {
      // A ".." removes the step before it. With none left it is dropped at the root but kept in a
      // relative path: "/../a" gives "/a", "../../a" stays as it is.
      if (!steps.empty() && steps.back() != "..") steps.pop_back();
      else if (!absolute) steps.push_back(step);
    } else if (!step.empty() && step != ".") {
      steps.push_back(step);
    }
    start = end + 1;
  }
  std::string out = absolute ? "/" : "";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (i) out += '/';
    out += steps[i];
  }
  if (out.empty()) return absolute ? "/" : ".";
  if (trailing && out != "/") out += '/';
  return out;
}

std::string join_paths(const std::vector<std::string>& paths) {
  std::string joined;
  for (const auto& part : paths) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += '/';
    joined += part;
  }
  return normalize_path(joined);
}

std::string resolve_paths(const std::vector<std::string>& paths, std::string_view working_dir) {
  std::string resolved;
  // Goes from the last part backwards and stops at the first absolute one, which makes earlier
  // parts irrelevant: {"/a", "/b", "c"} gives "/b/c".
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
    if (it->empty()) continue;
    resolved = resolved.empty() ? *it : *it + "/" + resolved;
    if (it->front() == '/') break;
  }
  if (resolved.empty() || resolved.front() != '/') {
    resolved = std::string(working_dir) + (resolved.empty() ? "" : "/" + resolved);
  }
  return std::string(without_trailing_slashes(normalize_path(resolved)));
}

// Trailing slashes do not count as a step: "/a/b/" gives "/a", and "a//b" gives "a".
std::string path_dirname(std::string_view path) {
  if (path.empty()) return ".";
  auto trimmed = without_trailing_slashes(path);
  auto slash = trimmed.rfind('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(without_trailing_slashes(trimmed.substr(0, slash)));
}

std::string path_basename(std::string_view path, std::string_view ext) {
  auto trimmed = without_trailing_slashes(path);
  if (trimmed == "/") return "";
  auto slash = trimmed.rfind('/');
  std::string base(slash == std::string_view::npos ? trimmed : trimmed.substr(slash + 1));
  // The name must be longer than `ext`, so ".pdf" with the extension ".pdf" is kept whole.
  if (!ext.empty() && base.size() > ext.size() && std::string_view(base).ends_with(ext)) {
    base.resize(base.size() - ext.size());
  }
  return base;
}

std::string path_extname(std::string_view path) {
  auto base = path_basename(path);
  auto dot = base.rfind('.');
  // A leading dot marks no extension: ".profile" gives "", "a.tar.gz" gives ".gz".
  if (dot == std::string::npos || dot == 0) return "";
  return base.substr(dot);
}

}  // namespace qmh::operations
