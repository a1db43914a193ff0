/*
 * Decodes padded standard base64 strictly. The text is first checked for foreign symbols and then
 * for its length, so the second loop can look up values without tests. Errors give the symbol as a
 * number with its offset.
 */
#include "updater/base64_text.h"

#include <array>

namespace qmh::updater {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its 6-bit value, 0 to 63, or to -1 outside the alphabet. The table is built at
// compile time.
constexpr std::array<int, 256> make_values() {
  std::array<int, 256> values{};
  for (auto& value : values) value = -1;
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return values;
}
constexpr auto kValues = make_values();

std::string symbol_error(std::string_view what, unsigned char symbol, std::size_t offset) {
  return "Invalid " + std::string(what) + " " + std::to_string(symbol) + ", offset " + std::to_string(offset) + ".";
}

}  // namespace

Result<std::string> decode_standard_base64(std::string_view text) {
  std::size_t padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // An equals sign is padding only in the last two places with nothing else after it; elsewhere
    // it is an invalid symbol. TQ== gives a padding of 2.
    if (c == '=' && i + 2 >= text.size() && text.find_first_not_of('=', i) == std::string_view::npos) {
      padding = text.size() - i;
      break;
    }
    if (kValues[c] < 0) return fail(symbol_error("symbol", c, i));
  }
  if (text.size() % 4 != 0) return fail("Invalid input length.");

  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  const std::size_t symbols = text.size() - padding;
  // Old bits may shift out at the top, since just the lowest ones not yet written are used.
  std::uint32_t group = 0;
  int bits = 0;
  for (std::size_t i = 0; i < symbols; ++i) {
    group = (group << 6) | static_cast<std::uint32_t>(kValues[static_cast<unsigned char>(text[i])]);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>((group >> bits) & 0xFF));
    }
  }
  // Bits left over in the last symbol must be zero, or two texts would
  // decode to the same bytes.
  if (bits > 0 && (group & ((1u << bits) - 1)) != 0) {
    // TQ== gives 19 and 16: one byte, 77, and four zero bits left. TR== ends in 17, leaves 0001
    // and is refused with symbol 82 at offset 1.
    return fail(symbol_error("last symbol", static_cast<unsigned char>(text[symbols - 1]), symbols - 1));
  }
  return bytes;
}

}  // namespace qmh::updater
