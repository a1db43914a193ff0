#pragma once
// Taking named arguments out of an invocation's JSON object, with the
// rejection texts the page receives for absent or mistyped values.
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

// The whole payload of one command; nullopt when the call carried bytes.
class CommandArguments {
 public:
  CommandArguments(std::string_view command, const std::optional<nlohmann::json>& payload)
      : command_(command), payload_(payload) {}

  Result<std::string> text(std::string_view key) const;
  Result<std::vector<std::string>> text_list(std::string_view key) const;

 private:
  Result<const nlohmann::json*> lookup(std::string_view key) const;
  std::string invalid(std::string_view key, const std::string& reason) const;

  std::string_view command_;
  const std::optional<nlohmann::json>& payload_;
};

}  // namespace qmh::bridge
