#include "app/navigation_policy.h"

#include <array>

namespace qmh::app {

namespace {

bool is_within_origin(std::string_view uri, std::string_view origin) {
  if (!uri.starts_with(origin)) return false;
  std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#';
}

}  // namespace

NavigationVerdict decide_top_frame_navigation(std::string_view uri, std::string_view app_origin) {
  if (is_within_origin(uri, app_origin) || uri == "about:blank") return NavigationVerdict::kAllow;
  constexpr std::array<std::string_view, 4> external = {"http://", "https://", "mailto:", "tel:"};
  for (auto prefix : external) {
    if (uri.starts_with(prefix)) return NavigationVerdict::kHandToOpener;
  }
  return NavigationVerdict::kRefuse;
}

}  // namespace qmh::app
