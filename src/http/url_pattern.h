#pragma once
// Address patterns of the HTTP allow-list, each one constructor string of
// the form scheme "://" host [":" port] path. "*" in the host or the path
// stands for any run of characters; a pattern without a port admits only
// the scheme's default port; user, password, query and fragment are free.
#include <optional>
#include <string>
#include <string_view>

#include "capability/wildcard.h"
#include "core/result.h"
#include "http/url.h"

namespace qmh::http {

class UrlPattern {
 public:
  static Result<UrlPattern> compile(std::string_view pattern);
  bool matches(const Url& url) const;

 private:
  UrlPattern(std::string scheme, std::string host, std::optional<std::uint16_t> port, std::string path)
      : scheme_(std::move(scheme)), host_(std::move(host)), port_(port), path_(std::move(path)) {}

  std::string scheme_;
  capability::Wildcard host_;
  std::optional<std::uint16_t> port_;
  capability::Wildcard path_;
};

}  // namespace qmh::http
