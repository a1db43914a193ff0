#pragma once
// What either custom scheme answers: the glue turns it into the web view's
// response object.
#include <string>
#include <utility>
#include <vector>

namespace qmh::assets {

struct SchemeResponse {
  int status = 200;
  // In the order they are sent.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

}  // namespace qmh::assets
