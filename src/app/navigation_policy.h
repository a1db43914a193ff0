#pragma once
// Where the window's own top frame may go. The app's pages stay in the
// window; external addresses go to the system's handler instead of
// replacing the app (a remote page in the window could call the host).
#include <string_view>

namespace qmh::app {

enum class NavigationVerdict { kAllow, kRefuse, kHandToOpener };

// A page of the app itself: its origin followed by a path, query or
// fragment. blob:, about: and data: documents are never app pages, even
// when they share the app's origin.
bool is_app_page(std::string_view uri, std::string_view app_origin);

NavigationVerdict decide_top_frame_navigation(std::string_view uri, std::string_view app_origin);

}  // namespace qmh::app
