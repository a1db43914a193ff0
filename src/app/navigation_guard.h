#pragma once
// Keeps the window's top frame on the app's own pages. An external address
// goes to the system's handler only when the user followed a link to it
// in the top frame: a click, not a script's, and not with Alt held.
#include <webkit2/webkit2.h>

#include "seams/opener.h"

namespace qmh::app {

// Call before the page loads; the relay script reports the user's clicks
// through `content_manager`.
void guard_navigation(WebKitWebView* view, WebKitUserContentManager* content_manager, seams::Opener& opener);

}  // namespace qmh::app
