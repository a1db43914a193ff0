/*
 * Turns a JSON object into pairs of column and value by finding each key in a whitelist.
 * trim_values then cleans the pairs in place, and value_of reads a single one back.
 */
#include "rest/patch_mapping.h"

#include "rest/api_error.h"
#include "rest/json_body.h"

namespace qmh::service {

std::vector<ColumnValue> map_patch(const nlohmann::json& body, std::span<const PatchField> fields) {
  std::vector<ColumnValue> values;
  for (const auto& [key, value] : body.items()) {
    if (key == "row_version") continue;
    const PatchField* field = nullptr;
    for (const auto& candidate : fields)
      if (key == candidate.name) field = &candidate;
    if (!field) throw ApiError::invalid_field(key, "is not a field that can be changed.");
    if (value.is_null()) {
      if (field->required) throw ApiError::invalid_field(key, "must not be empty.");
      // A null still makes a pair, so the column is among those to set; a key the body lacks makes
      // none and leaves its column alone.
      values.push_back({field->column, std::nullopt});
      continue;
    }
    auto text = text_or_null_value(value, key, field->max_chars);
    if (field->required && trimmed(*text).empty()) throw ApiError::invalid_field(key, "must not be blank.");
    values.push_back({field->column, std::move(text)});
  }
  return values;
}

void trim_values(std::vector<ColumnValue>& values) {
  for (auto& value : values) {
    if (!value.value) continue;
    value.value = trimmed(*value.value);
    // A required field does not get here blank, because map_patch has refused it.
    if (value.value->empty()) value.value.reset();
  }
}

std::optional<std::string> value_of(const std::vector<ColumnValue>& values, std::string_view column) {
  for (const auto& value : values)
    if (column == value.column) return value.value;
  return std::nullopt;
}

}  // namespace qmh::service
