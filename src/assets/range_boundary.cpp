#include "assets/range_boundary.h"

#include <sys/random.h>

#include <array>
#include <cstdio>

namespace qmh::assets {

std::string range_boundary() {
  std::array<unsigned char, 30> random{};
  std::size_t filled = 0;
  while (filled < random.size()) {
    ssize_t got = getrandom(random.data() + filled, random.size() - filled, 0);
    if (got > 0) filled += static_cast<std::size_t>(got);
  }
  std::string boundary;
  for (unsigned char byte : random) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%x", byte);
    boundary += digits;
  }
  return boundary;
}

}  // namespace qmh::assets
