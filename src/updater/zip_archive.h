#pragma once
// Reading a ZIP archive whose entries are stored without compression, as
// update packages are. Failures begin "unsupported Zip archive: " (a
// compressed or encrypted entry, several disks, ZIP64) or "invalid Zip
// archive: " (damage, and names that would leave the folder they are
// extracted into).
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace qmh::updater {

struct ZipEntry {
  // Relative, "/"-separated, without "." or ".." steps; a folder ends in "/".
  std::string name;
  std::string_view data;
  bool folder() const { return !name.empty() && name.back() == '/'; }
};

// The entries in the order of the central directory; their data views
// point into `archive`.
Result<std::vector<ZipEntry>> read_zip_entries(std::string_view archive);

}  // namespace qmh::updater
