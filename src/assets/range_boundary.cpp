/*
 * Builds the separator of a multipart body, 30 to 60 characters long, as 0x0a adds "a" and 0xff
 * adds "ff".
 */
#include "assets/range_boundary.h"

#include <cstdio>

#include "core/random_hex.h"

namespace qmh::assets {

std::string range_boundary() {
  std::string boundary;
  for (unsigned char byte : random_bytes(30)) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%x", byte);
    boundary += digits;
  }
  return boundary;
}

}  // namespace qmh::assets
