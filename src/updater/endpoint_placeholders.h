#pragma once
// The placeholders a configured manifest address may hold, replaced before
// each request: first in their percent-encoded form (as the address reader
// keeps braces in a path), then in their plain form.
#include <string>
#include <string_view>

namespace qmh::updater {

struct PlaceholderValues {
  std::string current_version;
  // The operating-system word, or the caller's platform key.
  std::string target;
  std::string arch;
  // The packaging marker's installer word, or "unknown".
  std::string bundle_type;
};

// C0 controls, "+", DEL and every non-ASCII byte become "%XX".
std::string percent_encode_version(std::string_view version);

std::string substitute_placeholders(std::string address, const PlaceholderValues& values);

}  // namespace qmh::updater
