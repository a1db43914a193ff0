#include "bridge/argument_decoding.h"

#include <cmath>
#include <cstdio>

namespace qmh::bridge {

namespace {

// Escapes the way the page's error texts always have: quotes, backslashes
// and control characters spelled out, everything else kept.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[12];
          std::snprintf(buf, sizeof buf, "\\u{%x}", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string float_text(double d) {
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e16) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return buf;
  }
  // Shortest text that reads back as the same number.
  char buf[32];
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
    case nlohmann::json::value_t::number_unsigned: return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case nlohmann::json::value_t::number_float: return "floating point `" + float_text(value.get<double>()) + "`";
    case nlohmann::json::value_t::string: return "string " + quoted(value.get_ref<const std::string&>());
    case nlohmann::json::value_t::array: return "sequence";
    case nlohmann::json::value_t::object: return "map";
    default: return "unknown value";
  }
}

std::string CommandArguments::invalid(std::string_view key, const std::string& reason) const {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command_) + "`: " + reason;
}

Result<const nlohmann::json*> CommandArguments::lookup(std::string_view key) const {
  const std::string command(command_);
  const std::string name(key);
  if (!payload_) {
    return fail(invalid(key, "command " + command + " expected a value for key " + name +
                                 " but the IPC call used a bytes payload"));
  }
  if (payload_->is_object()) {
    auto it = payload_->find(name);
    if (it != payload_->end()) return &*it;
  }
  return fail(invalid(key, "command " + command + " missing required key " + name));
}

Result<std::string> CommandArguments::text(std::string_view key) const {
  auto value = lookup(key);
  if (!value) return fail(value.error());
  if (!(*value)->is_string()) {
    return fail(invalid(key, "invalid type: " + describe_unexpected(**value) + ", expected a string"));
  }
  return (*value)->get<std::string>();
}

Result<std::vector<std::string>> CommandArguments::text_list(std::string_view key) const {
  auto value = lookup(key);
  if (!value) return fail(value.error());
  if (!(*value)->is_array()) {
    return fail(invalid(key, "invalid type: " + describe_unexpected(**value) + ", expected a sequence"));
  }
  std::vector<std::string> items;
  for (const auto& entry : **value) {
    if (!entry.is_string()) {
      return fail(invalid(key, "invalid type: " + describe_unexpected(entry) + ", expected a string"));
    }
    items.push_back(entry.get<std::string>());
  }
  return items;
}

}  // namespace qmh::bridge
