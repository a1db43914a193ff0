#pragma once
// From a JSON change set to the columns an UPDATE sets. Only fields of the
// route's whitelist pass, each to the column named in code; values travel
// as bound parameters. The SQL text never holds anything the client sent.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qmh::service {

struct PatchField {
  const char* name;    // the wire field
  const char* column;  // the column it is stored in
  std::size_t max_chars;
  bool required;  // may not be null or blank
};

struct ColumnValue {
  const char* column;
  std::optional<std::string> value;
};

// 422 for a field outside the list (row_version excepted, which the
// versioned update reads), a non-text value, or a broken limit.
std::vector<ColumnValue> map_patch(const nlohmann::json& body, std::span<const PatchField> fields);

// Each text without the blanks at either end; a blank one becomes NULL.
void trim_values(std::vector<ColumnValue>& values);

// The value a change set gives this column; nothing when it gives none or NULL.
std::optional<std::string> value_of(const std::vector<ColumnValue>& values, std::string_view column);

}  // namespace qmh::service
