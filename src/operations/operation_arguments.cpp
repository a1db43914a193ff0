/*
 * Reads named values out of a call's JSON arguments and converts them to C++ types, or fails with
 * a text that names the argument and the command. Lookups go through `raw`, which never fails;
 * `required` adds the rule that a value must be there, and the typed readers build on one of the
 * two. The object keeps only a view of the key and a reference to the JSON, so both must outlive
 * it.
 */
#include "operations/operation_arguments.h"

#include <cmath>

#include "bridge/argument_decoding.h"
#include "operations/base64.h"

namespace qmh::operations {

namespace {
// Stands in for an absent value; it has static lifetime because `raw` returns a reference to it.
const nlohmann::json kNull;
}

std::string OperationArguments::invalid(std::string_view name, const std::string& reason) const {
  return "invalid args `" + std::string(name) + "` for command `" + std::string(key_) + "`: " + reason;
}

// Arguments that are not an object count as having no members, so a required name is then reported
// as missing.
const nlohmann::json& OperationArguments::raw(std::string_view name) const {
  if (!args_.is_object()) return kNull;
  auto it = args_.find(std::string(name));
  return it == args_.end() ? kNull : *it;
}

// An explicit JSON null is treated like an absent key. The pointer leads into the caller's JSON
// or, never on success, to kNull.
Result<const nlohmann::json*> OperationArguments::required(std::string_view name) const {
  const auto& value = raw(name);
  if (value.is_null()) return fail(invalid(name, "missing required key " + std::string(name)));
  return &value;
}

Result<std::string> OperationArguments::text(std::string_view name) const {
  auto value = required(name);
  if (!value) return fail(value.error());
  if (!(*value)->is_string()) {
    return fail(invalid(name, "invalid type: " + bridge::describe_unexpected(**value) + ", expected a string"));
  }
  return (*value)->get<std::string>();
}

// Absent and null give an empty optional, but a value of another type is still an error, not an
// absence.
Result<std::optional<std::string>> OperationArguments::optional_text(std::string_view name) const {
  if (raw(name).is_null()) return std::optional<std::string>();
  auto value = text(name);
  if (!value) return fail(value.error());
  return std::optional<std::string>(std::move(value.value()));
}

Result<std::vector<std::string>> OperationArguments::text_list(std::string_view name) const {
  auto value = required(name);
  if (!value) return fail(value.error());
  if (!(*value)->is_array()) {
    return fail(invalid(name, "invalid type: " + bridge::describe_unexpected(**value) + ", expected a sequence"));
  }
  std::vector<std::string> list;
  for (const auto& item : **value) {
    // One item of the wrong type rejects the whole list; there is no partial result.
    if (!item.is_string()) {
      return fail(invalid(name, "invalid type: " + bridge::describe_unexpected(item) + ", expected a string"));
    }
    list.push_back(item.get<std::string>());
  }
  return list;
}

Result<double> OperationArguments::number(std::string_view name) const {
  auto value = required(name);
  if (!value) return fail(value.error());
  if (!(*value)->is_number()) {
    return fail(invalid(name, "invalid type: " + bridge::describe_unexpected(**value) + ", expected a number"));
  }
  return (*value)->get<double>();
}

Result<std::uint32_t> OperationArguments::resource_id(std::string_view name) const {
  auto value = required(name);
  if (!value) return fail(value.error());
  const auto& number = **value;
  // The library stores non-negative integers as signed or unsigned depending on how the value was
  // made, so both forms are accepted. Fractional types fail even when whole: 3 passes, 3.0 and -1
  // do not.
  const bool whole = number.is_number_unsigned() || (number.is_number_integer() && number.get<std::int64_t>() >= 0);
  // The range test runs only for whole, non-negative numbers, so the conversion cannot wrap;
  // 4294967295 is the last id accepted.
  if (!whole || number.get<std::uint64_t>() > UINT32_MAX) {
    return fail(invalid(name, "invalid type: " + bridge::describe_unexpected(**value) + ", expected u32"));
  }
  return static_cast<std::uint32_t>((*value)->get<std::uint64_t>());
}

Result<bool> OperationArguments::flag(std::string_view name, bool absent) const {
  const auto& value = raw(name);
  if (value.is_null()) return absent;
  if (!value.is_boolean()) {
    return fail(invalid(name, "invalid type: " + bridge::describe_unexpected(value) + ", expected a boolean"));
  }
  return value.get<bool>();
}

Result<std::string> OperationArguments::bytes(std::string_view name) const {
  auto encoded = text(name);
  if (!encoded) return fail(encoded.error());
  auto decoded = decode_base64(*encoded);
  if (!decoded) return fail(invalid(name, "not valid Base64"));
  return std::move(*decoded);
}

}  // namespace qmh::operations
