/*
 * Escapes byte by byte in one pass; reading each byte as unsigned keeps values from 0x80 up out of
 * the control range, so UTF-8 text passes through unless `also` lists its bytes.
 */
#include "core/escaped_text.h"

#include <cstdio>

namespace qmh {

std::string escaped_text(std::string_view text, std::string_view also) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[12];
          std::snprintf(buf, sizeof buf, "\\u{%x}", c);
          out += buf;
        } else {
          if (also.find(static_cast<char>(c)) != std::string_view::npos) out += '\\';
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

}  // namespace qmh
