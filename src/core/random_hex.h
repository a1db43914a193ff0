#pragma once
// Unguessable bytes from the kernel's random source.
#include <cstddef>
#include <string>
#include <vector>

namespace qmh {

std::vector<unsigned char> random_bytes(std::size_t count);
// `count` random bytes as lower-case hex, two digits each.
std::string random_hex(std::size_t count);

}  // namespace qmh
