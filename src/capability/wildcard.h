#pragma once
// Wildcard patterns where "*" stands for any run of characters (slashes
// included) and every other character stands for itself: window labels and
// the opener's address list.
#include <string>
#include <string_view>

namespace qmh::capability {

class Wildcard {
 public:
  explicit Wildcard(std::string pattern) : pattern_(std::move(pattern)) {}
  bool matches(std::string_view text) const;
  const std::string& pattern() const { return pattern_; }

 private:
  std::string pattern_;
};

}  // namespace qmh::capability
