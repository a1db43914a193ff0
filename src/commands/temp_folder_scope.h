#pragma once
// The print commands print only files of the private temporary folder,
// where the page writes them; nothing else on disk is sent to a printer.
#include <filesystem>
#include <optional>
#include <string>

#include "core/result.h"
#include "seams/known_folders.h"

namespace qmh::commands {

class TempFolderScope {
 public:
  explicit TempFolderScope(seams::KnownFolders& folders);
  // The file with its links resolved, or nullopt when it lies elsewhere
  // (or the folder itself is unknown).
  std::optional<std::filesystem::path> resolve(const std::string& path) const;

 private:
  Result<std::filesystem::path> folder_;
};

}  // namespace qmh::commands
