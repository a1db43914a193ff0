/*
 * Fills a buffer from getrandom and spells each byte as two digits, high half first, so 0x3f gives
 * "3f".
 */
#include "core/random_hex.h"

#include <sys/random.h>

namespace qmh {

std::vector<unsigned char> random_bytes(std::size_t count) {
  std::vector<unsigned char> random(count);
  std::size_t filled = 0;
  // getrandom may deliver fewer bytes than asked, so each pass continues behind what is filled.
  while (filled < random.size()) {
    ssize_t got = getrandom(random.data() + filled, random.size() - filled, 0);
    if (got > 0) filled += static_cast<std::size_t>(got);
  }
  return random;
}

std::string random_hex(std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (unsigned char byte : random_bytes(count)) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

}  // namespace qmh
