#pragma once
// Reading JSON request bodies; every failure is the 400 or 422 answer.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace qmh::service {

// The body as a JSON object: 400 "invalid_json" for anything else.
nlohmann::json json_object_body(const httplib::Request& request);

// A text member that is present and not blank, at most max_chars long.
std::string required_text_field(const nlohmann::json& body, const std::string& field,
                                std::size_t max_chars);

// `row_version` when the body sends one: a positive whole number.
std::optional<std::int64_t> optional_row_version(const nlohmann::json& body);

// null for an absent value, for the answers' text-or-null fields.
nlohmann::json text_or_null(const std::optional<std::string>& value);

}  // namespace qmh::service
