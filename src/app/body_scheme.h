#pragma once
// The native body addresses of the host's HTTP client: the page reads an
// answer's body from the address its head gave, once, as plain bytes.
#include <webkit2/webkit2.h>

#include "operations/resource_table.h"

namespace qmh::app {

void register_body_scheme(WebKitWebContext* context, operations::ResourceTable& resources);

}  // namespace qmh::app
