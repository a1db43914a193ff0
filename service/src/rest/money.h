#pragma once
// Dollar amounts on the wire, whole cents in the database. The app writes
// amounts as text with two decimals ("189.99"); numbers are read too.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace qmh::service {

// 422 naming the field for anything but 0 or more with at most two decimals.
std::int64_t cents_of(const nlohmann::json& value, const std::string& field);

// "189.99"
std::string dollars_text(std::int64_t cents);

}  // namespace qmh::service
