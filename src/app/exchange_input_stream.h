#pragma once
// The body of an exchange of the host's HTTP client as a GInputStream, so
// the web view reads its bytes itself: no Base64, no bridge messages.
// Reads wait for the next chunk on GIO's worker threads; cancelling a read
// or closing the stream drops the rest of the body.
#include <gio/gio.h>

#include <memory>

#include "http/exchange.h"

namespace qmh::app {

GInputStream* exchange_input_stream_new(std::shared_ptr<http::Exchange> exchange);

}  // namespace qmh::app
