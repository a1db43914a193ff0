#pragma once
// print_pdf: has the system's PDF viewer print the file with its print
// dialog, through osascript. Where that program is absent the command
// fails and the page opens the file itself.
#include <chrono>
#include <string>
#include <string_view>

#include "core/result.h"
#include "seams/child_process.h"
#include "seams/known_folders.h"

namespace qmh::commands {

// The viewer shows a print dialog, so the wait is generous; a run that
// hangs beyond it is ended.
inline constexpr std::chrono::milliseconds kPdfPrintTimeout{120'000};

// The script with the path as an AppleScript string literal: each
// backslash and double quote escaped, so the path reads back unchanged.
std::string pdf_print_applescript(std::string_view path);

// Like the label files, the PDF must lie in the private temporary folder.
Status print_pdf(const std::string& path, seams::KnownFolders& folders, seams::ChildProcessRunner& processes);

}  // namespace qmh::commands
