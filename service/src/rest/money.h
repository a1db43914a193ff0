#pragma once
// Dollar amounts on the wire, whole cents in the database. The app writes
// amounts as text with two decimals ("189.99"); numbers are read too.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace qmh::service {

// 422 naming the field for anything but 0 or more with at most two decimals.
std::int64_t cents_of(const nlohmann::json& value, const std::string& field);

// "189.99"; wide enough for the sum of a workspace's stock value.
std::string dollars_text(__int128 cents);

}  // namespace qmh::service
