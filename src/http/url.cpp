#include "http/url.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace qmh::http {
namespace {

bool is_special(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

std::uint16_t default_port(std::string_view scheme) { return scheme == "https" ? 443 : 80; }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool is_c0_or_space(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Leading and trailing C0 controls and spaces go; tabs and newlines inside
// are dropped, as the page's own URL parser does.
std::string clean(std::string_view text) {
  while (!text.empty() && is_c0_or_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_c0_or_space(text.back())) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\t' && c != '\n' && c != '\r') out += c;
  }
  return out;
}

enum class EncodeSet { path, query, fragment, userinfo };

bool needs_encoding(unsigned char c, EncodeSet set) {
  if (c < 0x20 || c >= 0x7f || c == ' ' || c == '"' || c == '<' || c == '>') return true;
  switch (set) {
    case EncodeSet::fragment:
      return c == '`';
    case EncodeSet::query:
      return c == '#' || c == '\'';
    case EncodeSet::path:
      return c == '#' || c == '?' || c == '`' || c == '{' || c == '}';
    case EncodeSet::userinfo:
      return c == '#' || c == '?' || c == '`' || c == '{' || c == '}' || c == '/' || c == ':' ||
             c == ';' || c == '=' || c == '@' || c == '[' || c == '\\' || c == ']' || c == '^' ||
             c == '|';
  }
  return false;
}

std::string percent_encode(std::string_view text, EncodeSet set) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (needs_encoding(c, set)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += ch;
    }
  }
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string percent_decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = hex_value(text[i + 1]);
      int lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

Result<std::string> parse_host(std::string_view raw) {
  if (raw.empty()) return fail("empty host");
  std::string host = percent_decode(raw);
  for (char& c : host) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) return fail("invalid domain character");
    static constexpr std::string_view kForbidden = " #%/:<>?@[\\]^|";
    if (u < 0x20 || u == 0x7f || kForbidden.find(c) != std::string_view::npos) {
      return fail("invalid domain character");
    }
    c = lower(c);
  }
  return host;
}

// Host and port of an authority, brackets kept around an IPv6 address.
Result<std::pair<std::string, std::optional<std::uint16_t>>> parse_host_port(std::string_view text,
                                                                             std::string_view scheme) {
  std::string_view host_text = text;
  std::string_view port_text;
  bool has_port = false;
  if (!text.empty() && text.front() == '[') {
    auto close = text.find(']');
    if (close == std::string_view::npos) return fail("invalid IPv6 address");
    host_text = text.substr(0, close + 1);
    auto rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return fail("invalid IPv6 address");
      port_text = rest.substr(1);
      has_port = true;
    }
  } else if (auto colon = text.rfind(':'); colon != std::string_view::npos) {
    host_text = text.substr(0, colon);
    port_text = text.substr(colon + 1);
    has_port = true;
  }
  std::string host;
  if (!host_text.empty() && host_text.front() == '[') {
    for (char c : host_text.substr(1, host_text.size() - 2)) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') {
        return fail("invalid IPv6 address");
      }
    }
    host = std::string(host_text);
    std::transform(host.begin(), host.end(), host.begin(), lower);
  } else {
    auto parsed = parse_host(host_text);
    if (!parsed) return fail(parsed.error());
    host = std::move(parsed.value());
  }
  std::optional<std::uint16_t> port;
  if (has_port && !port_text.empty()) {
    unsigned long value = 0;
    for (char c : port_text) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return fail("invalid port number");
      value = value * 10 + static_cast<unsigned long>(c - '0');
      if (value > 65535) return fail("invalid port number");
    }
    if (value != default_port(scheme)) port = static_cast<std::uint16_t>(value);
  }
  return std::pair{std::move(host), port};
}

bool is_single_dot(std::string_view step) {
  return step == "." || step == "%2e" || step == "%2E";
}

bool is_double_dot(std::string_view step) {
  std::string lowered(step);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
  return lowered == ".." || lowered == ".%2e" || lowered == "%2e." || lowered == "%2e%2e";
}

// Applies the path steps of `text` (with "\" read as "/") onto `steps`.
void push_path(std::vector<std::string>& steps, std::string_view text) {
  std::string path(text);
  std::replace(path.begin(), path.end(), '\\', '/');
  std::size_t start = (!path.empty() && path.front() == '/') ? 1 : 0;
  while (true) {
    auto end = path.find('/', start);
    std::string_view step = std::string_view(path).substr(start, end - start);
    const bool last = end == std::string::npos;
    if (is_double_dot(step)) {
      if (!steps.empty()) steps.pop_back();
      if (last) steps.emplace_back();
    } else if (is_single_dot(step)) {
      if (last) steps.emplace_back();
    } else {
      steps.push_back(percent_encode(step, EncodeSet::path));
    }
    if (last) break;
    start = end + 1;
  }
}

std::string join_path(const std::vector<std::string>& steps) {
  std::string out;
  for (const auto& step : steps) out += "/" + step;
  return out.empty() ? "/" : out;
}

std::vector<std::string> split_path(std::string_view path) {
  std::vector<std::string> steps;
  if (path.size() <= 1) return steps;
  std::size_t start = 1;
  while (true) {
    auto end = path.find('/', start);
    steps.emplace_back(path.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return steps;
}

struct Pieces {
  std::string_view before_query;
  std::optional<std::string_view> query;
  std::optional<std::string_view> fragment;
};

Pieces split_query_fragment(std::string_view text) {
  Pieces pieces;
  if (auto hash = text.find('#'); hash != std::string_view::npos) {
    pieces.fragment = text.substr(hash + 1);
    text = text.substr(0, hash);
  }
  if (auto question = text.find('?'); question != std::string_view::npos) {
    pieces.query = text.substr(question + 1);
    text = text.substr(0, question);
  }
  pieces.before_query = text;
  return pieces;
}

void set_query_fragment(Url& url, const Pieces& pieces) {
  url.query.reset();
  url.fragment.reset();
  if (pieces.query) url.query = percent_encode(*pieces.query, EncodeSet::query);
  if (pieces.fragment) url.fragment = percent_encode(*pieces.fragment, EncodeSet::fragment);
}

Status parse_authority_and_path(Url& url, std::string_view rest) {
  auto pieces = split_query_fragment(rest);
  std::string_view hierarchy = pieces.before_query;
  auto path_start = hierarchy.find_first_of("/\\");
  std::string_view authority = hierarchy.substr(0, path_start);
  std::string_view path = path_start == std::string_view::npos ? "" : hierarchy.substr(path_start);
  if (auto at = authority.rfind('@'); at != std::string_view::npos) {
    auto userinfo = authority.substr(0, at);
    authority = authority.substr(at + 1);
    auto colon = userinfo.find(':');
    url.username = percent_encode(userinfo.substr(0, colon), EncodeSet::userinfo);
    if (colon != std::string_view::npos) {
      url.password = percent_encode(userinfo.substr(colon + 1), EncodeSet::userinfo);
    }
  }
  auto host_port = parse_host_port(authority, url.scheme);
  if (!host_port) return fail(host_port.error());
  url.host = std::move(host_port->first);
  url.port = host_port->second;
  std::vector<std::string> steps;
  push_path(steps, path.empty() ? "/" : path);
  url.path = join_path(steps);
  set_query_fragment(url, pieces);
  return done();
}

bool starts_with_slash(std::string_view text) {
  return !text.empty() && (text.front() == '/' || text.front() == '\\');
}

}  // namespace

std::optional<std::string> scheme_of(std::string_view address) {
  std::string text = clean(address);
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return std::nullopt;
  for (std::size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == ':') {
      std::string scheme = text.substr(0, i);
      std::transform(scheme.begin(), scheme.end(), scheme.begin(), lower);
      return scheme;
    }
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') break;
  }
  return std::nullopt;
}

Result<Url> parse_url(std::string_view input, const Url* base) {
  const std::string text = clean(input);
  auto scheme = scheme_of(text);
  if (scheme) {
    if (!is_special(*scheme)) return fail("unsupported scheme " + *scheme);
    std::string_view rest = std::string_view(text).substr(scheme->size() + 1);
    Url url;
    url.scheme = *scheme;
    if (base && base->scheme == url.scheme && !starts_with_slash(rest)) {
      // "http:path" relative to an http base.
      return parse_url(rest, base);
    }
    while (starts_with_slash(rest)) rest.remove_prefix(1);
    if (auto parsed = parse_authority_and_path(url, rest); !parsed) return fail(parsed.error());
    return url;
  }
  if (!base) return fail("relative URL without a base");
  std::string_view rest = text;
  Url url = *base;
  if (rest.size() >= 2 && starts_with_slash(rest) && (rest[1] == '/' || rest[1] == '\\')) {
    url.username.clear();
    url.password.clear();
    rest.remove_prefix(2);
    if (auto parsed = parse_authority_and_path(url, rest); !parsed) return fail(parsed.error());
    return url;
  }
  auto pieces = split_query_fragment(rest);
  if (pieces.before_query.empty()) {
    if (pieces.query) {
      set_query_fragment(url, pieces);
    } else {
      url.fragment.reset();
      if (pieces.fragment) url.fragment = percent_encode(*pieces.fragment, EncodeSet::fragment);
    }
    return url;
  }
  std::vector<std::string> steps;
  if (!starts_with_slash(pieces.before_query)) {
    steps = split_path(base->path);
    if (!steps.empty()) steps.pop_back();
    // Merge as if the reference hung below the base's folder.
    push_path(steps, "/" + std::string(pieces.before_query));
  } else {
    push_path(steps, pieces.before_query);
  }
  url.path = join_path(steps);
  set_query_fragment(url, pieces);
  return url;
}

std::uint16_t Url::effective_port() const { return port.value_or(default_port(scheme)); }

std::string Url::origin() const {
  return scheme + "://" + host + ":" + std::to_string(effective_port());
}

std::string Url::serialize() const {
  std::string out = scheme + "://";
  if (!username.empty() || !password.empty()) {
    out += username;
    if (!password.empty()) out += ":" + password;
    out += "@";
  }
  out += host;
  if (port) out += ":" + std::to_string(*port);
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

}  // namespace qmh::http
