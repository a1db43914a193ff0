#pragma once
// Fields an invoice's create and update read alike.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace qmh::service {

// A money field sent as text or number; 0 when absent or null.
std::int64_t invoice_cents_field(const nlohmann::json& body, const char* field);

// The tax rate as a fraction from 0 to 1, kept as the text it came as; "0" when absent.
std::string tax_rate_field(const nlohmann::json& body);

}  // namespace qmh::service
