#pragma once
// CORS for pages that call the service from another origin (the web build in
// a browser). Requests carry bearer tokens, not cookies, so any origin may ask.
#include <httplib.h>

namespace qmh::service {

void add_cors_headers(httplib::Response& response);
void answer_preflight(httplib::Response& response);

}  // namespace qmh::service
