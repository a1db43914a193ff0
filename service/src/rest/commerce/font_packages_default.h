#pragma once

namespace qmh::service {

// The checkout's node_modules, where the storefront's font packages are installed.
const char* font_packages_default();

}  // namespace qmh::service
