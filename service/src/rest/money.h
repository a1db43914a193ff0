#pragma once
// Dollar amounts on the wire, whole cents in the database. The app writes
// amounts as text with two decimals ("189.99"); numbers are read too.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace qmh::service {

// 422 naming the field for anything but 0 or more with at most two decimals.
std::int64_t cents_of(const nlohmann::json& value, const std::string& field);

// A number, or decimal text of any precision: the dollars it says, when finite.
std::optional<double> dollars_of(const nlohmann::json& value);

// 422 naming the field for anything but 0 or more; rounded to the nearest cent, half up.
std::int64_t rounded_cents_of(const nlohmann::json& value, const std::string& field);

// "189.99"; wide enough for the sum of a workspace's stock value.
std::string dollars_text(__int128 cents);

}  // namespace qmh::service
