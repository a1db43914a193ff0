#pragma once
// Path arithmetic on "/"-separated texts, as the page's own path helpers
// know it: "." and ".." steps folded, repeated slashes collapsed.
#include <string>
#include <string_view>
#include <vector>

namespace qmh::operations {

std::string normalize_path(std::string_view path);
std::string join_paths(const std::vector<std::string>& paths);
// Absolute, against `working_dir` when no part is absolute.
std::string resolve_paths(const std::vector<std::string>& paths, std::string_view working_dir);
std::string path_dirname(std::string_view path);
std::string path_basename(std::string_view path, std::string_view ext = {});
std::string path_extname(std::string_view path);

}  // namespace qmh::operations
