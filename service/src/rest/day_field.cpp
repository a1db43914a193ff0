#include "rest/day_field.h"

#include <chrono>
#include <regex>

#include "rest/api_error.h"

namespace qmh::service {

std::string required_day(const nlohmann::json& body, const std::string& field) {
  static const std::regex kDay(R"(^(\d{4})-(\d{2})-(\d{2})$)");
  auto it = body.find(field);
  std::smatch parts;
  if (it == body.end() || !it->is_string()) throw ApiError::invalid_field(field, "must be a day written YYYY-MM-DD.");
  const auto& text = it->get_ref<const std::string&>();
  if (!std::regex_match(text, parts, kDay)) throw ApiError::invalid_field(field, "must be a day written YYYY-MM-DD.");
  std::chrono::year_month_day day{std::chrono::year(std::stoi(parts[1])), std::chrono::month(std::stoul(parts[2])),
                                  std::chrono::day(std::stoul(parts[3]))};
  if (!day.ok()) throw ApiError::invalid_field(field, "must be a day of the calendar.");
  return text;
}

std::optional<std::string> optional_day(const nlohmann::json& body, const std::string& field) {
  auto it = body.find(field);
  if (it == body.end() || it->is_null()) return std::nullopt;
  return required_day(body, field);
}

}  // namespace qmh::service
