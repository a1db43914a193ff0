#pragma once
// Reads a label image the page wrote, without ever waiting on the file.
#include <filesystem>
#include <string>

#include "core/result.h"

namespace qmh::commands {

struct LabelFileError {
  // A FIFO, a device or a folder: nothing to print, whatever its name.
  bool not_regular = false;
  std::string text;
};

// The file's bytes. It is opened without blocking, so a FIFO planted in
// the folder cannot hold the printing worker.
Result<std::string, LabelFileError> read_label_file(const std::filesystem::path& file);

}  // namespace qmh::commands
