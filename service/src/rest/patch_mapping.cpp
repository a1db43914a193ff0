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
      values.push_back({field->column, std::nullopt});
      continue;
    }
    if (!value.is_string()) throw ApiError::invalid_field(key, "must be text or null.");
    const auto& text = value.get_ref<const std::string&>();
    if (field->required && text.find_first_not_of(" \t\r\n") == std::string::npos)
      throw ApiError::invalid_field(key, "must not be blank.");
    if (character_count(text) > field->max_chars)
      throw ApiError::invalid_field(key, "must be at most " + std::to_string(field->max_chars) +
                                             " characters.");
    values.push_back({field->column, text});
  }
  return values;
}

void trim_values(std::vector<ColumnValue>& values) {
  for (auto& value : values) {
    if (!value.value) continue;
    value.value = trimmed(*value.value);
    if (value.value->empty()) value.value.reset();
  }
}

std::optional<std::string> value_of(const std::vector<ColumnValue>& values, std::string_view column) {
  for (const auto& value : values)
    if (column == value.column) return value.value;
  return std::nullopt;
}

}  // namespace qmh::service
