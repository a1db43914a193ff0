#pragma once
// print_labels: one print job per label image, on the first printer whose
// name contains "QL-800".
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bridge/native_command.h"
#include "seams/known_folders.h"
#include "seams/label_printer.h"

namespace qmh::commands {

// Held after every successful job, so the printer can cut and feed.
inline constexpr std::chrono::milliseconds kPauseAfterLabel{500};
using Pause = std::function<void(std::chrono::milliseconds)>;

Result<std::string> find_label_printer(seams::LabelPrinter& printer);

// Label files must be regular files of the private temporary folder.
Result<bridge::PrintLabelsResult> print_labels(const std::vector<std::string>& paths, seams::KnownFolders& folders,
                                               seams::LabelPrinter& printer, const Pause& pause);

}  // namespace qmh::commands
