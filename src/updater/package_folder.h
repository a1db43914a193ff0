#pragma once
// The folder a verified update package is written to before its installer
// starts: new for every installation, below the private temporary folder,
// and left in place afterwards.
#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "updater/zip_archive.h"

namespace qmh::updater {

// "<product>-<version>-updater-" and six random letters or digits, mode 0700.
Result<std::filesystem::path> make_package_folder(const std::filesystem::path& parent, std::string_view product,
                                                  std::string_view version);

// A new file: never over an existing one, never through a symbolic link.
Status write_new_file(const std::filesystem::path& path, std::string_view bytes, mode_t mode);

// Every entry below `folder`, folders as they are needed.
Status extract_entries(const std::vector<ZipEntry>& entries, const std::filesystem::path& folder);

}  // namespace qmh::updater
