#pragma once
// Addresses as the page's fetch forms them: the scheme is split off every
// address; "http" and "https" addresses are parsed fully (host lower-cased,
// default port dropped, "." and ".." steps removed, unsafe characters
// percent-encoded) so that the allow-list compares one form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace qmh::http {

struct Url {
  std::string scheme;  // lower case, without ":"
  std::string username;
  std::string password;
  std::string host;
  std::optional<std::uint16_t> port;  // absent for the scheme's default
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  std::string serialize() const;
  // Scheme, host and port: the requests that share it are same-origin.
  std::string origin() const;
  std::uint16_t effective_port() const;
};

// The scheme of any address, lower-cased, or nullopt when it has none.
std::optional<std::string> scheme_of(std::string_view address);

// Parses an absolute "http" or "https" address, or resolves a reference
// (such as a Location header) against `base`.
Result<Url> parse_url(std::string_view text, const Url* base = nullptr);

}  // namespace qmh::http
