#pragma once
// The little of PNG the service reads and writes: the file signature, chunk
// checksums, and an uncompressed black-and-white image for sample
// signatures.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "crypto/bytes.h"

namespace qmh::service {

inline constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// CRC-32 as PNG chunks carry it.
std::uint32_t crc32_of(const std::uint8_t* data, std::size_t size);

// A one-bit greyscale PNG; ink[y * width + x] is true where the pen drew.
// Stored without compression, so its size is that of the pixels.
Bytes one_bit_png(std::uint32_t width, std::uint32_t height, const std::vector<bool>& ink);

}  // namespace qmh::service
