#pragma once
// Reading JSON request bodies; every failure is the 400 or 422 answer.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace qmh::service {

// The body as a JSON object: 400 "invalid_json" for anything else, also for
// a value nested too deep.
nlohmann::json json_object_body(const httplib::Request& request);

// Without the blanks at either end.
std::string trimmed(std::string_view text);

// A text member that is present and not blank, at most max_chars long, as sent.
std::string required_text_field(const nlohmann::json& body, const std::string& field,
                                std::size_t max_chars);

// A text member that may be absent or null, trimmed; nothing when blank.
std::optional<std::string> optional_text_field(const nlohmann::json& body, const std::string& field,
                                               std::size_t max_chars);

// A value that is null (nothing) or text of at most max_chars, as sent.
std::optional<std::string> text_or_null_value(const nlohmann::json& value, std::string_view field,
                                              std::size_t max_chars);

// A whole-number member from min to max.
std::int64_t required_whole_number(const nlohmann::json& body, const std::string& field,
                                   std::int64_t min, std::int64_t max);

// 422 naming the first member that is not one of `known`; `record` names
// what the body describes ("a category").
void refuse_unknown_fields(const nlohmann::json& body, std::initializer_list<std::string_view> known,
                           std::string_view record);

// `row_version` when the body sends one: a positive whole number.
std::optional<std::int64_t> optional_row_version(const nlohmann::json& body);

// null for an absent value, for the answers' text-or-null fields.
nlohmann::json text_or_null(const std::optional<std::string>& value);

}  // namespace qmh::service
