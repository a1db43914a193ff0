#include "http/url_pattern.h"

#include <algorithm>
#include <cctype>

namespace qmh::http {

Result<UrlPattern> UrlPattern::compile(std::string_view pattern) {
  auto separator = pattern.find("://");
  if (separator == std::string_view::npos || separator == 0) {
    return fail("invalid address pattern " + std::string(pattern));
  }
  std::string scheme(pattern.substr(0, separator));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto rest = pattern.substr(separator + 3);
  auto path_start = rest.find('/');
  if (path_start == std::string_view::npos) return fail("invalid address pattern " + std::string(pattern));
  auto authority = rest.substr(0, path_start);
  std::string path(rest.substr(path_start));
  std::optional<std::uint16_t> port;
  if (auto colon = authority.find(':'); colon != std::string_view::npos) {
    unsigned long value = 0;
    auto digits = authority.substr(colon + 1);
    if (digits.empty()) return fail("invalid address pattern " + std::string(pattern));
    for (char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return fail("invalid address pattern " + std::string(pattern));
      value = value * 10 + static_cast<unsigned long>(c - '0');
      if (value > 65535) return fail("invalid address pattern " + std::string(pattern));
    }
    const unsigned long default_port = scheme == "https" ? 443 : scheme == "http" ? 80 : 0;
    if (value != default_port) port = static_cast<std::uint16_t>(value);
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return fail("invalid address pattern " + std::string(pattern));
  std::string host(authority);
  std::transform(host.begin(), host.end(), host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return UrlPattern(std::move(scheme), std::move(host), port, std::move(path));
}

bool UrlPattern::matches(const Url& url) const {
  return url.scheme == scheme_ && url.port == port_ && host_.matches(url.host) && path_.matches(url.path);
}

}  // namespace qmh::http
