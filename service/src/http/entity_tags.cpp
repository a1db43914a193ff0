/*
 * Makes ETag values from a digest and tells whether an If-None-Match header names one, in which
 * case a caller can answer that nothing changed.
 */
#include "http/entity_tags.h"

#include "crypto/bytes.h"

namespace qmh::service {
namespace {

// 32 digits keep 16 of SHA-256's 32 bytes.
constexpr std::size_t kTagHexDigits = 32;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string strong_entity_tag(std::string_view identity, std::string_view suffix) {
  std::string digest = to_hex(sha256(bytes_of(identity))).substr(0, kTagHexDigits);
  // The quotes are part of the tag, so none_match_names() compares them too.
  return "\"" + digest + std::string(suffix) + "\"";
}

bool none_match_names(std::string_view if_none_match, std::string_view tag) {
  while (!if_none_match.empty()) {
    auto comma = if_none_match.find(',');
    auto item = trimmed(if_none_match.substr(0, comma));
    if_none_match = comma == std::string_view::npos ? std::string_view() : if_none_match.substr(comma + 1);
    if (item == "*") return true;
    // Weak comparison: W/"ab" in the header matches the strong tag "ab".
    if (item.starts_with("W/")) item.remove_prefix(2);
    if (item == tag) return true;
  }
  return false;
}

}  // namespace qmh::service
