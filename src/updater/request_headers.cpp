/*
 * Reads the page's header pairs into a list and fills in the defaults an update request needs.
 * read_header_pairs checks shape, then types, then characters, and the first bad pair fails the
 * whole call. with_update_defaults appends only what has_header does not find.
 */
#include "updater/request_headers.h"

#include <algorithm>
#include <cctype>

#include "bridge/argument_decoding.h"

namespace qmh::updater {
namespace {

// Joined by literal concatenation, so QMH_UPDATER_VERSION must be defined as a string literal.
constexpr const char* kUserAgent = "qmh-updater/" QMH_UPDATER_VERSION;

bool is_token(std::string_view text) {
  static constexpr std::string_view kExtra = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || kExtra.find(c) != std::string_view::npos;
  });
}

bool is_field_value(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Refuses CR and LF, which would end the header line; an empty value and bytes from 0x80 up
    // pass.
    return (u < 0x20 && u != '\t') || u == 0x7F;
  });
}

bool has_header(const http::Headers& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [name](const auto& header) {
    // Only the stored name is lowered, so callers must pass `name` in lower case. The
    // four-iterator form also compares lengths, so "Accept-Language" does not count as "accept".
    return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  });
}

}  // namespace

Result<http::Headers> read_header_pairs(const bridge::PageArguments& arguments) {
  http::Headers headers;
  const nlohmann::json& value = arguments.raw("headers");
  // An explicit null counts as no headers, not as a wrong type.
  if (value.is_null()) return headers;
  const auto invalid = [&arguments](const nlohmann::json& found, std::string_view expected) {
    return arguments.mistyped("headers", found, expected);
  };
  if (!value.is_array()) return fail(invalid(value, "a sequence"));
  for (const auto& pair : value) {
    if (!pair.is_array() || pair.size() != 2) return fail(invalid(pair, "a pair of texts"));
    for (const auto& part : pair) {
      if (!part.is_string()) return fail(invalid(part, "a string"));
    }
    auto name = pair[0].get<std::string>();
    auto text = pair[1].get<std::string>();
    if (!is_token(name)) return fail("invalid HTTP header name");
    if (!is_field_value(text)) return fail("failed to parse header value");
    // Repeated names are kept as separate entries, in the caller's order.
    headers.emplace_back(std::move(name), std::move(text));
  }
  return headers;
}

http::Headers with_update_defaults(http::Headers headers, std::string_view accept) {
  if (!has_header(headers, "accept")) headers.emplace_back("Accept", std::string(accept));
  if (!has_header(headers, "user-agent")) headers.emplace_back("User-Agent", kUserAgent);
  return headers;
}

}  // namespace qmh::updater
