#pragma once
// Scripts the host adds to the top frame of its own pages before the
// page's own scripts run.
#include <string>
#include <string_view>

namespace qmh::app {

// The name of the isolated script world that holds the bridge handler,
// and of the handler itself.
inline constexpr const char* kBridgeWorld = "qmh-bridge";
inline constexpr const char* kBridgeHandler = "qmh";
// Told of each click of the user's in the top frame: the link, and the click's end.
inline constexpr const char* kFollowedLinkHandler = "qmhFollowedLink";
// Told each piece of a bridge message too long for one ("key:text").
inline constexpr const char* kMessagePieceHandler = "qmhMessagePiece";
// Told each theme ("light" or "dark") the top frame applies to its root.
inline constexpr const char* kPageThemeHandler = "qmhPageTheme";

// Runs in the isolated world: relays calls posted by the page's own top
// frame to the native handler and posts the answers back, and reports the
// links the user clicks there and the theme the page applies.
std::string bridge_relay_script(std::string_view origin);

// Runs in the page's world: the frozen `window.__QMH_HOST__` and, in
// plugin order, the dialog, shell and opener page scripts.
std::string page_host_script(std::string_view origin);

}  // namespace qmh::app
