/*
 * Finds characters by the top two bits of each byte, without validating: a continuation byte adds
 * nothing to the count, yet first_character takes whatever byte comes first.
 */
#include "text/utf8.h"

namespace qmh::service {
namespace {

bool continuation_byte(unsigned char c) { return (c & 0xc0) == 0x80; }

}  // namespace

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if (!continuation_byte(c)) ++count;
  return count;
}

std::string_view first_character(std::string_view text) {
  if (text.empty()) return text;
  std::size_t end = 1;
  while (end < text.size() && continuation_byte(static_cast<unsigned char>(text[end]))) ++end;
  return text.substr(0, end);
}

}  // namespace qmh::service
