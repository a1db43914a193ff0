/*
 * Reads an invoice body's money and tax-rate fields, taking an absent or null one as zero.
 */
#include "rest/invoices/invoice_fields.h"

#include "rest/api_error.h"
#include "rest/money.h"

namespace qmh::service {

std::int64_t invoice_cents_field(const nlohmann::json& body, const char* field) {
  auto it = body.find(field);
  return it == body.end() || it->is_null() ? 0 : rounded_cents_of(*it, field);
}

std::string tax_rate_field(const nlohmann::json& body) {
  auto it = body.find("fallback_tax_rate");
  if (it == body.end() || it->is_null()) return "0";
  auto rate = dollars_of(*it);
  if (!rate || *rate < 0 || *rate > 1) throw ApiError::invalid_field("fallback_tax_rate", "must be a fraction from 0 to 1.");
  // A rate sent as text keeps its exact spelling, so "0.0700" keeps its zeros; a number becomes
  // its JSON text.
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace qmh::service
