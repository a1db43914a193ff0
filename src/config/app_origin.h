#pragma once
// The page's origin and the temp-file asset protocol. Both are fixed so
// local storage (sign-in state, settings) survives restarts and updates.
#include <string_view>

namespace qmh::config {

inline constexpr std::string_view kAppScheme = "qmh";
inline constexpr std::string_view kAppHost = "app.localhost";
inline constexpr std::string_view kAppOrigin = "qmh://app.localhost";
inline constexpr std::string_view kAppStartUrl = "qmh://app.localhost/";

inline constexpr std::string_view kAssetScheme = "qmh-asset";
inline constexpr std::string_view kAssetHost = "asset.localhost";
inline constexpr std::string_view kAssetOrigin = "qmh-asset://asset.localhost";

// Where the page reads the body of an answer of the host's HTTP client as
// bytes, without the bridge: one unguessable address per answer.
inline constexpr std::string_view kBodyScheme = "qmh-body";
inline constexpr std::string_view kBodyOrigin = "qmh-body://body.localhost";

}  // namespace qmh::config
