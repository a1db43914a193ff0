#pragma once

#include <webkit2/webkit2.h>

namespace qmh::app {

// Keeps the web view out of the window until its first page has committed,
// then shows it with the keyboard focus. Meanwhile the window's own
// background, the page's colour, shows. Call before the window is shown.
void reveal_view_on_first_commit(WebKitWebView* view);

}  // namespace qmh::app
