/*
 * Sets the headers that let scripts from any origin call the service. A preflight answer needs
 * both functions, since answer_preflight() does not set Access-Control-Allow-Origin itself.
 */
#include "http/cors.h"

namespace qmh::service {

void add_cors_headers(httplib::Response& response) {
  response.set_header("Access-Control-Allow-Origin", "*");
  // Browsers hide these headers from scripts unless they are named here.
  response.set_header("Access-Control-Expose-Headers", "X-Request-ID, Retry-After, ETag");
}

void answer_preflight(httplib::Response& response) {
  response.status = 204;
  response.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, PATCH, DELETE, OPTIONS");
  response.set_header("Access-Control-Allow-Headers",
                      "Authorization, Content-Type, Accept, X-Tenant-ID, X-Workspace-Id, Idempotency-Key, X-Amz-Target, "
                      "X-Amz-User-Agent, Cache-Control, If-None-Match, api-token, content-token, X-Cart-Token");
  response.set_header("Access-Control-Max-Age", "600");
}

}  // namespace qmh::service
