#pragma once
// Which answer shape a request gets where the older route-per-page screens
// and the suite read the same path differently. The older screens ask for
// theirs by media type (Accept: application/vnd.qmh.classic+json); a request
// that names none gets the suite's shape. Both read the same data.
#include <httplib.h>

#include <string_view>

namespace qmh::service {

inline constexpr std::string_view kClassicMediaType = "application/vnd.qmh.classic+json";

// True when an Accept header of the request lists the older shape's media
// type with a weight above zero.
bool answers_classic(const httplib::Request& request);

}  // namespace qmh::service
