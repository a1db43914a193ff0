#pragma once
// The size an answer declares in "Content-Length": visible ASCII, a
// decimal whole number with an optional leading "+", within 64 bits.
#include <cstdint>
#include <optional>

#include "http/exchange.h"

namespace qmh::updater {

std::optional<std::uint64_t> declared_content_length(const http::ResponseHead& head);

}  // namespace qmh::updater
