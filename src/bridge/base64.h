#pragma once
// Binary data crosses the bridge as standard Base64 text inside JSON.
#include <optional>
#include <string>
#include <string_view>

namespace qmh::bridge {

std::string encode_base64(std::string_view bytes);
// Strict: standard alphabet, padding required, nothing else.
std::optional<std::string> decode_base64(std::string_view text);

}  // namespace qmh::bridge
