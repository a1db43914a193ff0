#pragma once
// Standard Base64 (A-Z a-z 0-9 + /, the last group filled up with "=") as
// the update signature and key are written, with the position of the first
// fault in the message.
#include <string>
#include <string_view>

#include "core/result.h"

namespace qmh::updater {

Result<std::string> decode_standard_base64(std::string_view text);

}  // namespace qmh::updater
