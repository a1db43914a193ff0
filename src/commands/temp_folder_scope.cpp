/*
 * Resolves links in both the folder and the asked path before comparing them, so a link on either
 * side cannot skew the answer.
 */
#include "commands/temp_folder_scope.h"

#include "assets/path_scope.h"

namespace qmh::commands {

TempFolderScope::TempFolderScope(seams::KnownFolders& folders) : folder_(folders.temp_dir()) {
  // A failure stays in folder_ and makes each resolve() return nullopt.
  if (folder_) folder_ = assets::resolve_links(*folder_);
}

std::optional<std::filesystem::path> TempFolderScope::resolve(const std::string& path) const {
  if (!folder_) return std::nullopt;
  Result<std::filesystem::path> resolved = assets::resolve_links(path);
  if (!resolved || !assets::lies_below(*resolved, *folder_)) return std::nullopt;
  return *resolved;
}

}  // namespace qmh::commands
