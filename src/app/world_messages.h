#pragma once
// One-way messages of the relay script, which runs in the bridge's
// isolated world of the top frame: what a page's own scripts cannot send.
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace qmh::app {

// Registers the handler `name` in that world; `receive` gets each
// message's text on the main thread. Call before the page loads.
void receive_world_messages(WebKitUserContentManager* manager, const char* name,
                            std::function<void(const std::string& text)> receive);

}  // namespace qmh::app
