#pragma once
// Named arguments of a host operation, with the rejection texts the page
// receives for absent or mistyped values.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace qmh::operations {

class OperationArguments {
 public:
  OperationArguments(std::string_view key, const nlohmann::json& args) : key_(key), args_(args) {}

  Result<std::string> text(std::string_view name) const;
  Result<std::optional<std::string>> optional_text(std::string_view name) const;
  Result<std::vector<std::string>> text_list(std::string_view name) const;
  Result<double> number(std::string_view name) const;
  Result<std::uint32_t> resource_id(std::string_view name = "rid") const;
  Result<bool> flag(std::string_view name, bool absent) const;
  // A Base64 text decoded to its bytes.
  Result<std::string> bytes(std::string_view name) const;
  // The value itself, null when absent.
  const nlohmann::json& raw(std::string_view name) const;

 private:
  std::string invalid(std::string_view name, const std::string& reason) const;
  Result<const nlohmann::json*> required(std::string_view name) const;

  std::string_view key_;
  const nlohmann::json& args_;
};

}  // namespace qmh::operations
