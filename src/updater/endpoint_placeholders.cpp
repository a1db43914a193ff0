/*
 * Fills the named placeholders of an address with the values for this request. The version alone
 * is percent-encoded on the way in; the other values are inserted as they stand.
 */
#include "updater/endpoint_placeholders.h"

#include <utility>

namespace qmh::updater {
namespace {

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a value that contains its own placeholder
  // cannot loop.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string percent_encode_version(std::string_view version) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : version) {
    // Without the unsigned cast a byte such as 0xC3 could be negative, and c >> 4 would index
    // outside kHex. "1.0+2" becomes "1.0%2B2".
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == '+' || c >= 0x7F) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  return out;
}

std::string substitute_placeholders(std::string address, const PlaceholderValues& values) {
  const std::pair<std::string_view, std::string> replacements[] = {
      {"current_version", percent_encode_version(values.current_version)},
      {"target", values.target},
      {"arch", values.arch},
      {"bundle_type", values.bundle_type},
  };
  for (const auto& [name, value] : replacements) {
    replace_all(address, "%7B%7B" + std::string(name) + "%7D%7D", value);
    replace_all(address, "{{" + std::string(name) + "}}", value);
  }
  return address;
}

}  // namespace qmh::updater
