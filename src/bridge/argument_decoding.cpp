/*
 * Reads named arguments out of a call's JSON and turns each failure into the rejection text for
 * the page. The typed readers fetch their value through required(), where commands and operations
 * differ, or through raw(), where an absent key and a null look alike. A value of the wrong type
 * goes to mistyped(), which describes it and lets invalid() add the key and the call's name. A
 * PageArguments only points at the JSON and views the name, so both must outlive it.
 */
#include "bridge/argument_decoding.h"

#include <cmath>
#include <cstdio>

#include "bridge/base64.h"
#include "core/escaped_text.h"

namespace qmh::bridge {

namespace {

// The page's error texts have always spelled out quotes as well.
std::string quoted(const std::string& s) { return "\"" + escaped_text(s, "\"") + "\""; }

// Whole numbers below 1e16 keep one decimal, so a float stays distinct from an integer in the
// message: 2.0 gives "2.0", not "2".
std::string float_text(double d) {
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e16) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return buf;
  }
  // Shortest text that reads back as the same number.
  char buf[32];
  // For 1.5, one digit gives "2", which reads back differently, and two digits give "1.5", which
  // ends the loop. Seventeen digits are enough for every finite double, so buf holds a faithful
  // text at the latest then.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  return buf;
}

}  // namespace

std::string describe_unexpected(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case nlohmann::json::value_t::number_integer: return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    // Parsed integers that are not negative are stored as unsigned; reading them as int64 would
    // show values above 9223372036854775807 as negative.
    case nlohmann::json::value_t::number_unsigned: return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case nlohmann::json::value_t::number_float: return "floating point `" + float_text(value.get<double>()) + "`";
    case nlohmann::json::value_t::string: return "string " + quoted(value.get_ref<const std::string&>());
    case nlohmann::json::value_t::array: return "sequence";
    case nlohmann::json::value_t::object: return "map";
    default: return "unknown value";
  }
}

// An empty optional becomes a null pointer, which required() later reports as a bytes payload.
PageArguments PageArguments::command(std::string_view name, const std::optional<nlohmann::json>& payload) {
  return PageArguments(Kind::kCommand, name, payload ? &*payload : nullptr);
}

PageArguments PageArguments::operation(std::string_view key, const nlohmann::json& args) {
  return PageArguments(Kind::kOperation, key, &args);
}

std::string PageArguments::invalid(std::string_view key, const std::string& reason) const {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(name_) + "`: " + reason;
}

std::string PageArguments::mistyped(std::string_view key, const nlohmann::json& found,
                                    std::string_view expected) const {
  return invalid(key, "invalid type: " + describe_unexpected(found) + ", expected " + std::string(expected));
}

const nlohmann::json& PageArguments::raw(std::string_view key) const {
  // Static, so that the returned reference still refers to something after the call when there is
  // no value to point at.
  static const nlohmann::json kAbsent;
  if (!payload_ || !payload_->is_object()) return kAbsent;
  auto it = payload_->find(std::string(key));
  return it == payload_->end() ? kAbsent : *it;
}

// A command's null is handed back like any other value, and the reader's own type check then
// rejects it; an operation's null is caught here through raw().
Result<const nlohmann::json*> PageArguments::required(std::string_view key) const {
  const std::string name(key);
  if (kind_ == Kind::kOperation) {
    const auto& value = raw(key);
    if (value.is_null()) return fail(invalid(key, "missing required key " + name));
    return &value;
  }
  const std::string command(name_);
  if (!payload_) {
    return fail(invalid(key, "command " + command + " expected a value for key " + name +
                                 " but the IPC call used a bytes payload"));
  }
  if (payload_->is_object()) {
    auto it = payload_->find(name);
    if (it != payload_->end()) return &*it;
  }
  // A payload that is not an object ends here too: `[]` is reported as a missing key, not as a
  // wrong type.
  return fail(invalid(key, "command " + command + " missing required key " + name));
}

Result<std::string> PageArguments::text(std::string_view key) const {
  auto value = required(key);
  if (!value) return fail(value.error());
  if (!(*value)->is_string()) return fail(mistyped(key, **value, "a string"));
  return (*value)->get<std::string>();
}

Result<std::optional<std::string>> PageArguments::optional_text(std::string_view key) const {
  // Asked before text(), so a null counts as absent for commands as well.
  if (raw(key).is_null()) return std::optional<std::string>();
  auto value = text(key);
  if (!value) return fail(value.error());
  return std::optional<std::string>(std::move(value.value()));
}

Result<std::vector<std::string>> PageArguments::text_list(std::string_view key) const {
  auto value = required(key);
  if (!value) return fail(value.error());
  if (!(*value)->is_array()) return fail(mistyped(key, **value, "a sequence"));
  std::vector<std::string> items;
  for (const auto& entry : **value) {
    // One wrong entry rejects the whole list, and the message describes that entry, not the array:
    // `["a.png", 7]` names integer `7`.
    if (!entry.is_string()) return fail(mistyped(key, entry, "a string"));
    items.push_back(entry.get<std::string>());
  }
  return items;
}

Result<double> PageArguments::number(std::string_view key) const {
  auto value = required(key);
  if (!value) return fail(value.error());
  if (!(*value)->is_number()) return fail(mistyped(key, **value, "a number"));
  return (*value)->get<double>();
}

Result<std::uint32_t> PageArguments::resource_id(std::string_view key) const {
  auto value = required(key);
  if (!value) return fail(value.error());
  const auto& number = **value;
  // Signed values are accepted from zero up, and floats are refused even when whole, such as 3.0.
  // The sign is settled before the range test below, because -1 read as uint64 would wrap to a
  // huge number.
  const bool whole = number.is_number_unsigned() || (number.is_number_integer() && number.get<std::int64_t>() >= 0);
  if (!whole || number.get<std::uint64_t>() > UINT32_MAX) return fail(mistyped(key, number, "u32"));
  return static_cast<std::uint32_t>(number.get<std::uint64_t>());
}

Result<std::optional<std::uint64_t>> PageArguments::optional_u64(std::string_view key) const {
  const auto& value = raw(key);
  if (value.is_null()) return std::optional<std::uint64_t>();
  // is_number_integer() also holds for unsigned values, so the sign is read only from signed ones;
  // an unsigned value above the int64 range would otherwise look negative.
  if (!value.is_number_integer() || (!value.is_number_unsigned() && value.get<std::int64_t>() < 0)) {
    return fail(mistyped(key, value, "u64"));
  }
  return std::optional<std::uint64_t>(value.get<std::uint64_t>());
}

Result<bool> PageArguments::flag(std::string_view key, bool absent) const {
  const auto& value = raw(key);
  if (value.is_null()) return absent;
  // Nothing is converted: 0 or "true" is a type error, and only null or a missing key gives the
  // default.
  if (!value.is_boolean()) return fail(mistyped(key, value, "a boolean"));
  return value.get<bool>();
}

Result<std::string> PageArguments::bytes(std::string_view key) const {
  auto encoded = text(key);
  if (!encoded) return fail(encoded.error());
  auto decoded = decode_base64(*encoded);
  if (!decoded) return fail(invalid(key, "not valid Base64"));
  return std::move(*decoded);
}

}  // namespace qmh::bridge
