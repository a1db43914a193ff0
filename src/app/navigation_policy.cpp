/*
 * Sorts a URI by its prefix: the app's own origin first, then a short list of external schemes,
 * and whatever matches neither is refused.
 */
#include "app/navigation_policy.h"

#include <array>

namespace qmh::app {

bool is_app_page(std::string_view uri, std::string_view app_origin) {
  if (!uri.starts_with(app_origin)) return false;
  // The origin must end where the match ends: for an origin ending in "host", "host/x" leaves "/x"
  // and passes, while "host.other" leaves ".other" and fails.
  std::string_view rest = uri.substr(app_origin.size());
  return rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#';
}

NavigationVerdict decide_top_frame_navigation(std::string_view uri, std::string_view app_origin) {
  if (is_app_page(uri, app_origin)) return NavigationVerdict::kAllow;
  constexpr std::array<std::string_view, 4> external = {"http://", "https://", "mailto:", "tel:"};
  for (auto prefix : external) {
    if (uri.starts_with(prefix)) return NavigationVerdict::kHandToOpener;
  }
  return NavigationVerdict::kRefuse;
}

}  // namespace qmh::app
