#include "rest/json_body.h"

#include "rest/api_error.h"

namespace qmh::service {

nlohmann::json json_object_body(const httplib::Request& request) {
  auto body = nlohmann::json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object())
    throw ApiError::bad_request("invalid_json", "The request body must be a JSON object.");
  return body;
}

std::string required_text_field(const nlohmann::json& body, const std::string& field,
                                std::size_t max_chars) {
  auto it = body.find(field);
  if (it == body.end() || !it->is_string()) throw ApiError::invalid_field(field, "is required.");
  const auto& text = it->get_ref<const std::string&>();
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    throw ApiError::invalid_field(field, "must not be blank.");
  if (character_count(text) > max_chars)
    throw ApiError::invalid_field(field, "must be at most " + std::to_string(max_chars) + " characters.");
  return text;
}

std::optional<std::int64_t> optional_row_version(const nlohmann::json& body) {
  auto it = body.find("row_version");
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_number_integer() || it->get<std::int64_t>() < 1)
    throw ApiError::invalid_field("row_version", "must be a positive whole number.");
  return it->get<std::int64_t>();
}

nlohmann::json text_or_null(const std::optional<std::string>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace qmh::service
