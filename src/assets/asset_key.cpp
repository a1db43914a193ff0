/*
 * Normalises a path by walking its components: "a//./b\c" becomes "/a/b/c", "a/../b" becomes
 * "/a/../b", and a path with no component left becomes "/".
 */
#include "assets/asset_key.h"

namespace qmh::assets {

std::string asset_key(std::string_view path) {
  std::string key;
  key.reserve(path.size() + 1);
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view component = path.substr(start, end - start);
    if (!component.empty() && component != ".") {
      key.push_back('/');
      key.append(component);
    }
    start = end + 1;
  }
  return key.empty() ? std::string("/") : key;
}

}  // namespace qmh::assets
