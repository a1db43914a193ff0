/*
 * Searches the list twice, first for the upright shape and then for the turned one, so an upright
 * size wins even when a turned one is listed before it.
 */
#include "commands/label_media.h"

#include <algorithm>
#include <string>

namespace qmh::commands {
namespace {

bool within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

Result<seams::MediaSize> choose_label_media(const std::vector<seams::MediaSize>& sizes) {
  // A size of 244 x 114 matches here; 114 x 244 fails the width test and is left to the second
  // search.
  auto upright = std::find_if(sizes.begin(), sizes.end(), [](const seams::MediaSize& size) {
    return within(size.width, 240, 250) && within(size.height, 110, 120);
  });
  if (upright != sizes.end()) return *upright;
  auto turned = std::find_if(sizes.begin(), sizes.end(), [](const seams::MediaSize& size) {
    return within(size.height, 240, 250) && within(size.width, 110, 120);
  });
  if (turned != sizes.end()) return *turned;

  std::string text = "Could not find 62x29mm (2.4 x 1.1 inch) paper size in Brother QL-800 driver. Available sizes: ";
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) text += ", ";
    text += sizes[i].name + ": " + std::to_string(sizes[i].width) + "x" + std::to_string(sizes[i].height);
  }
  return fail(text);
}

}  // namespace qmh::commands
