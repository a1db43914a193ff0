/*
 * Reads members out of a JSON request body and throws an ApiError for each check that fails, so a
 * caller goes on only with values that passed. json_object_body() comes first, because the readers
 * that take a body look members up by name and count on it being an object.
 */
#include "rest/json_body.h"
#include "rest/json_body_flags.h"

#include <algorithm>

#include "http/request_json.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

constexpr const char* kBlanks = " \t\r\n";

}  // namespace

nlohmann::json json_object_body(const httplib::Request& request) {
  auto body = parse_request_json(request.body);
  if (!body || !body->is_object())
    throw ApiError::bad_request("invalid_json", "The request body must be a JSON object.");
  return std::move(*body);
}

std::string trimmed(std::string_view text) {
  auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  // For "  a b " the first non-blank is at 2 and the last at 4, so 3 characters are kept. The last
  // one surely exists once the first was found.
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string required_text_field(const nlohmann::json& body, const std::string& field,
                                std::size_t max_chars) {
  auto it = body.find(field);
  if (it == body.end() || !it->is_string()) throw ApiError::invalid_field(field, "is required.");
  const auto& text = it->get_ref<const std::string&>();
  // Only tests for blankness. The text goes back untrimmed, and its outer blanks count towards
  // max_chars.
  if (text.find_first_not_of(kBlanks) == std::string::npos)
    throw ApiError::invalid_field(field, "must not be blank.");
  if (character_count(text) > max_chars)
    throw ApiError::invalid_field(field, "must be at most " + std::to_string(max_chars) + " characters.");
  return text;
}

std::optional<std::string> optional_text_field(const nlohmann::json& body, const std::string& field,
                                               std::size_t max_chars) {
  auto it = body.find(field);
  if (it == body.end() || it->is_null()) return std::nullopt;
  // The length is checked before trimming, so text that would fit without its outer blanks can
  // still be refused.
  if (!it->is_string() || character_count(it->get_ref<const std::string&>()) > max_chars)
    throw ApiError::invalid_field(field, "must be text of at most " + std::to_string(max_chars) + " characters.");
  std::string text = trimmed(it->get_ref<const std::string&>());
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<std::string> text_or_null_value(const nlohmann::json& value, std::string_view field,
                                              std::size_t max_chars) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) throw ApiError::invalid_field(std::string(field), "must be text or null.");
  const auto& text = value.get_ref<const std::string&>();
  if (character_count(text) > max_chars)
    throw ApiError::invalid_field(std::string(field),
                                  "must be at most " + std::to_string(max_chars) + " characters.");
  return text;
}

bool optional_flag(const nlohmann::json& body, const std::string& field, bool absent) {
  auto it = body.find(field);
  if (it == body.end() || it->is_null()) return absent;
  if (!it->is_boolean()) throw ApiError::invalid_field(field, "must be true or false.");
  return it->get<bool>();
}

// Keeps an absent member apart from false, which optional_flag() can't do for its caller.
std::optional<bool> sent_flag(const nlohmann::json& body, const std::string& field) {
  auto it = body.find(field);
  if (it == body.end()) return std::nullopt;
  if (!it->is_boolean()) throw ApiError::invalid_field(field, "must be true or false.");
  return it->get<bool>();
}

std::int64_t required_whole_number(const nlohmann::json& body, const std::string& field,
                                   std::int64_t min, std::int64_t max) {
  auto it = body.find(field);
  // A number written as 2.0 is a float in the parser and is refused. Numbers above the signed
  // 64-bit range are held as unsigned and turn negative when read as signed: 18446744073709551615
  // reads as -1, which a negative min could let through, so the unsigned comparison catches it.
  // That comparison expects max to be zero or more.
  if (it == body.end() || !it->is_number_integer() || it->get<std::int64_t>() < min ||
      it->get<std::int64_t>() > max ||
      (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(max)))
    throw ApiError::invalid_field(
        field, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ".");
  return it->get<std::int64_t>();
}

void refuse_unknown_fields(const nlohmann::json& body, std::initializer_list<std::string_view> known,
                           std::string_view record) {
  // The parser's default object keeps its keys sorted, so the member named in the error is the
  // first in key order, not in the order sent.
  for (const auto& [key, value] : body.items())
    if (std::find(known.begin(), known.end(), key) == known.end())
      throw ApiError::invalid_field(key, "is not a field of " + std::string(record) + ".");
}

std::optional<std::int64_t> optional_row_version(const nlohmann::json& body) {
  auto it = body.find("row_version");
  if (it == body.end() || it->is_null()) return std::nullopt;
  // An unsigned number too large for 64 signed bits reads as negative here, so the lower bound
  // refuses it too.
  if (!it->is_number_integer() || it->get<std::int64_t>() < 1)
    throw ApiError::invalid_field("row_version", "must be a positive whole number.");
  return it->get<std::int64_t>();
}

nlohmann::json text_or_null(const std::optional<std::string>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace qmh::service
