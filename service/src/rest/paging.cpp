/*
 * Reads whole numbers from the query and builds the list envelope. page_of and
 * bounded_query_number both end in the longer whole_number, which parses, checks the range and
 * throws with the rule text it was handed.
 */
#include "rest/paging.h"

#include <charconv>
#include <limits>
#include <string>

#include "rest/api_error.h"

namespace qmh::service {
namespace {

std::int64_t whole_number(const httplib::Request& request, const char* name, std::int64_t fallback,
                          std::int64_t minimum, std::int64_t maximum, const std::string& rule) {
  // The fallback is returned as it is, without the range check.
  if (!request.has_param(name)) return fallback;
  std::string text = request.get_param_value(name);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot read, so comparing the end is what refuses
  // "12abc". A number too large for 64 bits comes back as an error, and an empty parameter is
  // refused, not defaulted.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
    throw ApiError::invalid_field(name, "must be a whole number " + rule + ".");
  return value;
}

std::int64_t whole_number(const httplib::Request& request, const char* name, std::int64_t fallback,
                          std::int64_t minimum) {
  return whole_number(request, name, fallback, minimum, std::numeric_limits<std::int64_t>::max(),
                      "of at least " + std::to_string(minimum));
}

}  // namespace

std::int64_t bounded_query_number(const httplib::Request& request, const char* name, std::int64_t fallback,
                                  std::int64_t minimum, std::int64_t maximum) {
  return whole_number(request, name, fallback, minimum, maximum,
                      "from " + std::to_string(minimum) + " to " + std::to_string(maximum));
}

Page page_of(const httplib::Request& request, PagingRules rules) {
  std::int64_t limit = whole_number(request, "limit", rules.default_limit, 1);
  std::int64_t offset = whole_number(request, "offset", 0, 0);
  // With the default rules a limit of 500 becomes 200, while 0 has already thrown. The envelope
  // then reports the lowered limit, not the one sent.
  return {limit > rules.max_limit ? rules.max_limit : limit, offset};
}

nlohmann::json page_envelope(nlohmann::json items, std::int64_t total, const Page& page) {
  return {{"items", std::move(items)}, {"total", total}, {"limit", page.limit}, {"offset", page.offset}};
}

}  // namespace qmh::service
