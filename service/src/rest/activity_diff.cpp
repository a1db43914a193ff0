/*
 * Copies a diff level by level, sides first and then their fields, and bounds keys, values and the
 * number of entries on the way. Anything that is not an object where one is expected is bounded as
 * a single value.
 */
#include "rest/activity_diff.h"

#include <string>
#include <string_view>

namespace qmh::service {
namespace {

// At most max_bytes of the text's start, ending on a whole UTF-8 character.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // text[end] is the first byte left out; while it is a continuation byte the cut lies inside a
  // character and moves back. With a two-byte character at bytes 255 and 256 and a limit of 256,
  // end becomes 255.
  std::size_t end = max_bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return text.substr(0, end);
}

nlohmann::json bounded_value(const nlohmann::json& value) {
  // Replacing invalid UTF-8 keeps dump from throwing while it only measures the value.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() <= kActivityValueBytes) return value;
  if (value.is_string()) return std::string(utf8_prefix(value.get_ref<const std::string&>(), kActivityValueBytes)) + "…";
  return {{"truncated", true}, {"bytes", text.size()}};
}

nlohmann::json bounded_side(const nlohmann::json& side) {
  if (!side.is_object()) return bounded_value(side);
  nlohmann::json kept = nlohmann::json::object();
  // The library's default object iterates in key order, so the fields kept are the first by name.
  for (const auto& [field, value] : side.items()) {
    if (kept.size() == kActivityFields) break;
    kept[std::string(utf8_prefix(field, kActivityValueBytes))] = bounded_value(value);
  }
  return kept;
}

}  // namespace

nlohmann::json bounded_activity_diff(const nlohmann::json& diff) {
  if (!diff.is_object()) return bounded_value(diff);
  nlohmann::json kept = nlohmann::json::object();
  for (const auto& [side, fields] : diff.items()) {
    if (kept.size() == kActivityFields) break;
    kept[std::string(utf8_prefix(side, kActivityValueBytes))] = bounded_side(fields);
  }
  return kept;
}

}  // namespace qmh::service
