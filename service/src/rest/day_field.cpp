/*
 * Reads calendar days from JSON bodies and query parameters and hands them back as the text that
 * was sent. Each reader settles presence and type first, then checked_day tests the form and the
 * calendar, so a bad day is refused the same way everywhere.
 */
#include "rest/day_field.h"

#include <chrono>
#include <regex>

#include "rest/api_error.h"

namespace qmh::service {
namespace {

// Returns its own argument, not a copy. The callers return by value, so their copy is made while
// the text still exists, even for the temporary in required_query_day.
const std::string& checked_day(const std::string& text, const std::string& field) {
  static const std::regex kDay(R"(^(\d{4})-(\d{2})-(\d{2})$)");
  std::smatch parts;
  if (!std::regex_match(text, parts, kDay)) throw ApiError::invalid_field(field, "must be a day written YYYY-MM-DD.");
  std::chrono::year_month_day day{std::chrono::year(std::stoi(parts[1])), std::chrono::month(std::stoul(parts[2])),
                                  std::chrono::day(std::stoul(parts[3]))};
  // The pattern lets "2023-02-29" through, as it only counts digits; ok() refuses it because 2023
  // has no such day.
  if (!day.ok()) throw ApiError::invalid_field(field, "must be a day of the calendar.");
  return text;
}

}  // namespace

std::string required_day(const nlohmann::json& body, const std::string& field) {
  auto it = body.find(field);
  if (it == body.end() || !it->is_string()) throw ApiError::invalid_field(field, "must be a day written YYYY-MM-DD.");
  return checked_day(it->get_ref<const std::string&>(), field);
}

std::string required_query_day(const httplib::Request& request, const std::string& name) {
  if (!request.has_param(name)) throw ApiError::invalid_field(name, "must be a day written YYYY-MM-DD.");
  return checked_day(request.get_param_value(name), name);
}

std::optional<std::string> optional_day(const nlohmann::json& body, const std::string& field) {
  auto it = body.find(field);
  if (it == body.end() || it->is_null()) return std::nullopt;
  return required_day(body, field);
}

}  // namespace qmh::service
