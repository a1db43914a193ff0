#pragma once
// save_csv_to_downloads: a report text written into a new file of the
// Downloads folder; a file already there is never emptied or replaced.
#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "bridge/native_command.h"
#include "seams/known_folders.h"

namespace qmh::commands {

using Clock = std::function<std::chrono::system_clock::time_point()>;

// A name without any folder part: not empty, "." or "..", no slash,
// backslash or drive prefix, no NUL or other control character.
bool is_plain_file_name(std::string_view name);

// A plain name of the form "<stem>.csv", not starting with a dot.
bool is_report_file_name(std::string_view name);

// The target with its name made "<stem>_<milliseconds since 1970>[.<ext>]",
// the stem shortened where the name would pass 255 bytes.
Result<std::filesystem::path> unique_report_path(const std::filesystem::path& target,
                                                 std::chrono::system_clock::time_point now);

// Progress goes to `log` as four "[Reports] " lines.
Result<bridge::SaveCsvResult> save_csv_to_downloads(seams::KnownFolders& folders, const std::string& filename,
                                                    const std::string& contents, std::ostream& log,
                                                    const Clock& clock);

}  // namespace qmh::commands
