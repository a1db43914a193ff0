/*
 * Decides whether a request asked for the older answer shape by reading its Accept headers. Each
 * header is cut at commas into media ranges and each range at semicolons into type and parameters;
 * one range that names the type and is not refused is enough.
 */
#include "rest/classic_mode.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qmh::service {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// "q=0", "q=0.0", "q=0.000": the client refuses the type it names.
bool refused_by_weight(std::string_view parameters) {
  // Parameters before the weight are skipped and the first q found decides. "0.000" is refused,
  // while "0.5" is not, because the 5 is neither a zero nor a dot.
  while (!parameters.empty()) {
    auto end = parameters.find(';');
    auto parameter = trimmed(parameters.substr(0, end));
    parameters = end == std::string_view::npos ? std::string_view() : parameters.substr(end + 1);
    if (parameter.size() < 2 || (parameter[0] != 'q' && parameter[0] != 'Q') || parameter[1] != '=') continue;
    auto weight = trimmed(parameter.substr(2));
    return !weight.empty() && weight[0] == '0' &&
           weight.find_first_not_of("0.", 1) == std::string_view::npos;
  }
  return false;
}

bool lists_classic(std::string_view accept) {
  while (!accept.empty()) {
    auto end = accept.find(',');
    auto range = accept.substr(0, end);
    accept = end == std::string_view::npos ? std::string_view() : accept.substr(end + 1);
    auto semicolon = range.find(';');
    auto type = trimmed(range.substr(0, semicolon));
    auto parameters = semicolon == std::string_view::npos ? std::string_view() : range.substr(semicolon + 1);
    if (equals_ignoring_case(type, kClassicMediaType) && !refused_by_weight(parameters)) return true;
  }
  return false;
}

}  // namespace

bool answers_classic(const httplib::Request& request) {
  auto [first, last] = request.headers.equal_range("Accept");
  return std::any_of(first, last, [](const auto& header) { return lists_classic(header.second); });
}

}  // namespace qmh::service
