/*
 * Converts between JSON amounts and whole cents. cents_of refuses a third decimal, while
 * rounded_cents_of takes it through dollars_of and rounds. Neither returns more than kMaxCents.
 * dollars_text goes the other way in integer arithmetic, so no sum loses a cent to floating point.
 */
#include "rest/money.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "rest/amount_ceiling.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kMaxCents = kMaxAmountCents;

ApiError not_an_amount(const std::string& field) {
  return ApiError::invalid_field(field, "must be an amount of 0 or more with at most two decimals.");
}

ApiError too_large_amount(const std::string& field) {
  return ApiError::invalid_field(field, "must be at most 1000000000.00.");
}

}  // namespace

std::int64_t cents_of(const nlohmann::json& value, const std::string& field) {
  std::int64_t cents = -1;
  if (value.is_number()) {
    double amount = value.get<double>();
    if (!std::isfinite(amount) || amount < 0) throw not_an_amount(field);
    // Must precede llround, whose result is unspecified for a value that does not fit.
    if (amount * 100 > static_cast<double>(kMaxCents)) throw too_large_amount(field);
    cents = std::llround(amount * 100);
    // A third decimal leaves a gap to the whole cent: 1.005 gives about 100.5 against 100, while
    // 189.99 is off by binary noise alone. The tolerance grows with the amount because the noise
    // does.
    if (std::fabs(amount * 100 - static_cast<double>(cents)) > 1e-6 * std::max(1.0, amount))
      throw not_an_amount(field);
  } else if (value.is_string()) {
    static const std::regex kAmount(R"(^(\d{1,9})(?:\.(\d{1,2}))?$)");
    std::smatch parts;
    const auto& text = value.get_ref<const std::string&>();
    if (!std::regex_match(text, parts, kAmount)) {
      static const std::regex kLongAmount(R"(^\d{10,}(?:\.\d{1,2})?$)");
      throw std::regex_match(text, kLongAmount) ? too_large_amount(field) : not_an_amount(field);
    }
    std::string fraction = parts[2].str();
    // A single digit means tenths: "5.5" becomes "50" and so 550 cents, and a missing fraction
    // becomes "00".
    fraction.resize(2, '0');
    cents = std::stoll(parts[1].str()) * 100 + std::stoll(fraction);
  } else {
    throw not_an_amount(field);
  }
  if (cents > kMaxCents) throw too_large_amount(field);
  return cents;
}

std::optional<double> dollars_of(const nlohmann::json& value) {
  if (value.is_number()) {
    double amount = value.get<double>();
    return std::isfinite(amount) ? std::optional(amount) : std::nullopt;
  }
  if (!value.is_string()) return std::nullopt;
  // The digit limits keep stod within the range of a double; exponents, a plus sign and a bare
  // ".5" do not match.
  static const std::regex kDecimal(R"(^-?\d{1,12}(?:\.\d{1,12})?$)");
  const auto& text = value.get_ref<const std::string&>();
  if (!std::regex_match(text, kDecimal)) return std::nullopt;
  return std::stod(text);
}

std::int64_t rounded_cents_of(const nlohmann::json& value, const std::string& field) {
  auto amount = dollars_of(value);
  if (!amount || *amount < 0 || *amount * 100 > static_cast<double>(kMaxCents))
    throw ApiError::invalid_field(field, "must be an amount of 0 or more.");
  // The nudge keeps a written 1.005 from rounding down through its binary value.
  return std::llround(*amount * 100 + 1e-7);
}

std::string dollars_text(__int128 cents) {
  bool negative = cents < 0;
  // Negating after the cast is defined even for the smallest __int128, which has no positive
  // counterpart.
  unsigned __int128 rest = negative ? -static_cast<unsigned __int128>(cents) : static_cast<unsigned __int128>(cents);
  std::string digits;
  // Runs until at least three digits stand, so 5 becomes "005" and then "0.05".
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    rest /= 10;
  } while (rest > 0 || digits.size() < 3);
  digits.insert(digits.size() - 2, 1, '.');
  return negative ? "-" + digits : digits;
}

}  // namespace qmh::service
