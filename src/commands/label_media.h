#pragma once
// The paper for a 62 mm x 29 mm label among the sizes a printer lists.
#include <vector>

#include "core/result.h"
#include "seams/label_printer.h"

namespace qmh::commands {

// The first size of about 244 x 114 hundredths of an inch (240-250 by
// 110-120, bounds included), else the first one listed turned; the
// failure text lists every size the printer offers.
Result<seams::MediaSize> choose_label_media(const std::vector<seams::MediaSize>& sizes);

}  // namespace qmh::commands
