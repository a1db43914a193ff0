#pragma once
#include "core/result.h"

namespace qmh::app {

// The application's setup step: runs once the window exists; nothing to do.
inline Status setup_hook() { return done(); }

}  // namespace qmh::app
