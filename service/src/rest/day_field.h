#pragma once
// Calendar days without zone in request bodies: "YYYY-MM-DD".
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qmh::service {

// 422 naming the field unless it is a real day written "YYYY-MM-DD".
std::string required_day(const nlohmann::json& body, const std::string& field);

// The same for a query parameter.
std::string required_query_day(const httplib::Request& request, const std::string& name);

// Nothing when absent or null; otherwise as required_day.
std::optional<std::string> optional_day(const nlohmann::json& body, const std::string& field);

}  // namespace qmh::service
