#pragma once
// Taking named arguments out of a call's JSON object, with the rejection
// texts the page receives for absent or mistyped values. Native commands
// and host operations read their arguments the same way but for two
// rules: a command's null is a mistyped value and its missing key is named
// with the command; an operation's null counts as absent.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace qmh::bridge {

// How a JSON value is named in a type error: `integer `5``, `string "a"`,
// `null`, `sequence`, `map`, ...
std::string describe_unexpected(const nlohmann::json& value);

class PageArguments {
 public:
  // `payload` is nullopt when the call carried bytes instead of named arguments.
  static PageArguments command(std::string_view name, const std::optional<nlohmann::json>& payload);
  static PageArguments operation(std::string_view key, const nlohmann::json& args);

  Result<std::string> text(std::string_view key) const;
  Result<std::optional<std::string>> optional_text(std::string_view key) const;
  Result<std::vector<std::string>> text_list(std::string_view key) const;
  Result<double> number(std::string_view key) const;
  Result<std::uint32_t> resource_id(std::string_view key = "rid") const;
  Result<std::optional<std::uint64_t>> optional_u64(std::string_view key) const;
  Result<bool> flag(std::string_view key, bool absent) const;
  // A Base64 text decoded to its bytes.
  Result<std::string> bytes(std::string_view key) const;
  // The value itself, null when absent.
  const nlohmann::json& raw(std::string_view key) const;
  // The rejection text for `key`, for readers of nested values.
  std::string invalid(std::string_view key, const std::string& reason) const;
  std::string mistyped(std::string_view key, const nlohmann::json& found, std::string_view expected) const;

 private:
  enum class Kind { kCommand, kOperation };
  PageArguments(Kind kind, std::string_view name, const nlohmann::json* payload)
      : kind_(kind), name_(name), payload_(payload) {}
  Result<const nlohmann::json*> required(std::string_view key) const;

  Kind kind_;
  std::string_view name_;
  // Null for a bytes payload.
  const nlohmann::json* payload_;
};

}  // namespace qmh::bridge
