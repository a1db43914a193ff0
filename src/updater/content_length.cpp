/*
 * Takes the size from the first Content-Length header, matching its name in any letter case; a
 * malformed first value yields nullopt without trying later headers.
 */
#include "updater/content_length.h"

#include <strings.h>

#include <charconv>
#include <string_view>

namespace qmh::updater {

std::optional<std::uint64_t> declared_content_length(const http::ResponseHead& head) {
  for (const auto& [name, value] : head.headers) {
    if (strcasecmp(name.c_str(), "content-length") != 0) continue;
    std::string_view digits = value;
    // std::from_chars accepts no plus sign, so one is dropped here: "+512" gives 512, while "+"
    // alone or "++5" gives nullopt.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::uint64_t length = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return length;
  }
  return std::nullopt;
}

}  // namespace qmh::updater
