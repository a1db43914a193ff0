/*
 * Signs list positions into cursor text and reads them back. sign_cursor encodes the JSON first
 * and signs the encoded text, so verify_cursor can check the signature before it decodes or parses
 * the payload. A text that fails at any step gives no position.
 */
#include "rest/cursor_token.h"

namespace qmh::service {
namespace {

std::optional<Bytes> base64url_decode(std::string text) {
  for (char& c : text) {
    // Characters of the standard alphabet and padding are refused rather than accepted as a second
    // spelling of the same bytes.
    if (c == '-') c = '+';
    else if (c == '_') c = '/';
    else if (c == '+' || c == '/' || c == '=') return std::nullopt;
  }
  while (text.size() % 4) text += '=';
  return base64_decode(text);
}

// The workspace is part of the signed bytes but not of the cursor, so a cursor from one workspace
// fails in another.
Bytes signed_part(const std::string& workspace_id, const std::string& payload) {
  return bytes_of(workspace_id + "\n" + payload);
}

}  // namespace

std::string sign_cursor(const Bytes& key, const std::string& workspace_id, const nlohmann::json& position) {
  std::string payload = base64url_encode(bytes_of(position.dump()));
  return payload + "." + base64url_encode(hmac_sha256(key, signed_part(workspace_id, payload)));
}

std::optional<nlohmann::json> verify_cursor(const Bytes& key, const std::string& workspace_id,
                                            const std::string& text) {
  auto dot = text.find('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string payload = text.substr(0, dot);
  auto signature = base64url_decode(text.substr(dot + 1));
  if (!signature || !constant_time_equal(*signature, hmac_sha256(key, signed_part(workspace_id, payload))))
    return std::nullopt;
  auto json = base64url_decode(payload);
  if (!json) return std::nullopt;
  // Parsing with exceptions off reports bad JSON as a discarded value.
  auto position = nlohmann::json::parse(text_of(*json), nullptr, false);
  if (position.is_discarded()) return std::nullopt;
  return position;
}

}  // namespace qmh::service
