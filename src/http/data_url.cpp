/*
 * Splits a "data:" address into a media type and the decoded bytes. The text before the first
 * comma becomes the type and the text after it the body, which is percent-decoded and then, if the
 * type ends in the base64 marker, base64-decoded. A bad prefix, a missing comma or broken base64
 * is a failure, while an unusable type is replaced by a default.
 */
#include "http/data_url.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace qmh::http {
namespace {

bool is_ascii_whitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_ascii_whitespace(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ascii_whitespace(text.back())) text.remove_suffix(1);
  return text;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string percent_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' without two hex digits behind it is kept as it stands, so "100%" survives; "%41"
    // becomes "A".
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

int base64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The forgiving form a browser uses: whitespace ignored, padding optional.
std::optional<std::string> forgiving_base64(std::string_view text) {
  std::string data;
  for (char c : text) {
    if (!is_ascii_whitespace(c)) data += c;
  }
  // Padding is dropped only where it completes a group of four. A '=' left anywhere else has no
  // base64 value and fails the decoding below.
  if (data.size() % 4 == 0 && !data.empty() && data.back() == '=') {
    data.pop_back();
    if (!data.empty() && data.back() == '=') data.pop_back();
  }
  // One left-over character carries 6 bits, too few for a byte.
  if (data.size() % 4 == 1) return std::nullopt;
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : data) {
    int value = base64_value(c);
    if (value < 0) return std::nullopt;
    // Each character adds 6 bits and a byte leaves once 8 are there. "TQ==" loses its padding,
    // then 19 and 16 make 1232 in 12 bits; shifted right by 4 that is 77, "M". The last 4 bits are
    // dropped, and older bits shifted out of the unsigned buffer are no longer needed.
    buffer = (buffer << 6) | static_cast<unsigned>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  return out;
}

bool is_token(std::string_view text) {
  if (text.empty()) return false;
  static constexpr std::string_view kSpecials = "()<>@,;:\\\"/[]?={} \t";
  return std::all_of(text.begin(), text.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && kSpecials.find(c) == std::string_view::npos;
  });
}

bool is_valid_mime(std::string_view mime) {
  auto essence = mime.substr(0, mime.find(';'));
  auto slash = essence.find('/');
  if (slash == std::string_view::npos) return false;
  return is_token(essence.substr(0, slash)) && is_token(trim(essence.substr(slash + 1)));
}

}  // namespace

Result<DataUrlBody> decode_data_url(std::string_view address) {
  std::string_view text = address;
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
  if (lower(text.substr(0, 5)) != "data:") return fail("failed to process data url");
  text.remove_prefix(5);
  // The fragment is cut before decoding, so an escaped "%23" stays in the body as '#'.
  text = text.substr(0, text.find('#'));
  auto comma = text.find(',');
  if (comma == std::string_view::npos) return fail("failed to process data url");
  std::string mime(trim(text.substr(0, comma)));
  // Percent-decoding comes before base64, whose '+', '/' and '=' may arrive escaped.
  std::string body = percent_decode(text.substr(comma + 1));

  // ";base64" at the end of the type, blanks allowed before the word.
  if (auto semicolon = mime.rfind(';'); semicolon != std::string::npos &&
                                        lower(trim(std::string_view(mime).substr(semicolon + 1))) == "base64") {
    auto decoded = forgiving_base64(body);
    if (!decoded) return fail("failed to decode data url into bytes");
    body = std::move(*decoded);
    mime = std::string(trim(std::string_view(mime).substr(0, semicolon)));
  }
  // A type that starts with its parameters gets the default type in front: ";charset=utf-8"
  // becomes "text/plain;charset=utf-8". An empty type fails the check below and takes the full
  // default.
  if (!mime.empty() && mime.front() == ';') mime = "text/plain" + mime;
  if (!is_valid_mime(mime)) mime = "text/plain;charset=US-ASCII";
  return DataUrlBody{std::move(mime), std::move(body)};
}

}  // namespace qmh::http
