#pragma once
// The stand-in's photo "enhancement": a fixed, predictable lift of every
// colour channel, so tests can tell the enhanced picture from the upload.
#include <cstdint>
#include <optional>
#include <string>

namespace qmh::service {

// v -> v + (255 - v) / 4 on red, green and blue; alpha unchanged.
std::uint8_t lifted_channel(std::uint8_t value);

// The PNG `png` with every pixel lifted, as a PNG; nullopt when it is no PNG
// or larger decoded than kMaxDecodedImageBytes.
std::optional<std::string> enhanced_png(const std::string& png);

}  // namespace qmh::service
