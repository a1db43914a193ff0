#pragma once
// The update host's answer read as JSON, keeping what a plain JSON value
// loses: the member names of every object in the order and number they
// were written, so a member given twice is seen.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace qmh::updater {

struct ManifestJson {
  // The document; of a repeated member the last value counts.
  nlohmann::ordered_json value;
  // Per object, by its JSON pointer ("" for the top level), every member
  // name as written.
  std::map<std::string, std::vector<std::string>> member_names;

  const std::vector<std::string>& names_at(const std::string& pointer) const;
};

// The JSON pointer of member `name` of the object at `parent`.
std::string member_pointer(const std::string& parent, const std::string& name);

// Fails with "error decoding response body" for anything but one JSON value
// nested at most 128 levels deep.
Result<ManifestJson> read_manifest_json(std::string_view body);

}  // namespace qmh::updater
