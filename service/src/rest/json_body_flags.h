#pragma once
// The body helpers' reading of true-or-false members (json_body.cpp).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qmh::service {

// A true-or-false member; `absent` when it is absent or null; else a 422 naming the field.
bool optional_flag(const nlohmann::json& body, const std::string& field, bool absent);

// A true-or-false member of a change: none when absent; null or any other value is a 422 naming the field.
std::optional<bool> sent_flag(const nlohmann::json& body, const std::string& field);

}  // namespace qmh::service
