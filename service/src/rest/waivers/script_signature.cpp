/*
 * Builds an SVG picture of a name and wraps it in a base64 data URL. The name goes through
 * xml_escaped first, as a raw "&" or "<" would break the markup.
 */
#include "rest/waivers/script_signature.h"

#include "crypto/bytes.h"

namespace qmh::service {
namespace {

// Works byte by byte; UTF-8 letters pass unchanged, since their bytes never equal these ASCII
// marks.
std::string xml_escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string script_signature_image(const std::string& name) {
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"360\" height=\"110\"><text x=\"12\" y=\"72\" "
      "font-family=\"Brush Script MT, Segoe Script, cursive\" font-size=\"44\" fill=\"#1b2a4a\">" +
      xml_escaped(name) + "</text></svg>";
  return "data:image/svg+xml;base64," + base64_encode(bytes_of(svg));
}

}  // namespace qmh::service
