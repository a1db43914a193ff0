#pragma once
// How many body bytes each route takes, declared with its route entry: the
// server checks a request against its route's cap before reading the body.
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

namespace qmh::service {

// What a route takes unless its entry declares otherwise.
inline constexpr std::size_t kStandardBodyBytes = 4 * 1024 * 1024;

class BodyCaps {
 public:
  // Filled while the routes are installed, read-only once the server listens.
  void declare(std::string method, const std::string& pattern, std::size_t bytes);
  // The cap of the first declared route the request matches, else the standard cap.
  std::size_t cap_of(const std::string& method, const std::string& path) const;
  // The largest cap of any route: the transport's own bound.
  std::size_t largest() const;

 private:
  struct Entry {
    std::string method;
    std::regex pattern;
    std::size_t bytes;
  };
  std::vector<Entry> entries_;
};

}  // namespace qmh::service
