/*
 * Parses request bodies in two passes: a scan of bracket depth that does not recurse, then the
 * real parser on text that passed.
 */
#include "http/request_json.h"

namespace qmh::service {
namespace {

// Brackets outside strings, counted before parsing, so a deep value is never built.
bool nesting_within_limit(std::string_view text) {
  std::size_t depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // 64 open brackets pass and the 65th is refused.
      if (++depth > kMaxJsonDepth) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The depth check keeps a stray closing bracket from wrapping the unsigned count; such text
      // is left for the parser to refuse.
      --depth;
    }
  }
  return true;
}

}  // namespace

std::optional<nlohmann::json> parse_request_json(std::string_view text) {
  if (!nesting_within_limit(text)) return std::nullopt;
  auto value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace qmh::service
