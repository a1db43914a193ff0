#pragma once
// Registers REST routes on a server with the checks each one needs, so a
// handler starts with an authenticated user, the workspace it acts in and a
// role that is allowed, and every failure leaves as the REST error body.
#include <httplib.h>

#include <functional>
#include <string>

#include "http/body_caps.h"
#include "rest/request_context.h"
#include "rest/roles.h"

namespace qmh::service {

class ApiError;

struct Access {
  enum class Workspace { none, tenant, path, ai };
  bool authenticated = true;
  Workspace workspace = Workspace::none;
  Role minimum = Role::read_only;
  // Without a token the handler runs with neither user nor workspace; with one it is checked as usual.
  bool token_optional = false;

  // No token needed (the upload target, whose address is the secret).
  static Access anyone() { return {false, Workspace::none, Role::read_only}; }
  static Access signed_in() { return {true, Workspace::none, Role::read_only}; }
  // The workspace of X-Tenant-ID or the user's only one.
  static Access tenant(Role minimum) { return {true, Workspace::tenant, minimum}; }
  // The workspace of X-Workspace-Id (the AI service's header) or the user's only one.
  static Access ai_workspace(Role minimum) { return {true, Workspace::ai, minimum}; }
  // The workspace whose id is the route's first capture.
  static Access path_workspace(Role minimum) { return {true, Workspace::path, minimum}; }
  // tenant(minimum) when the request carries a token, else anyone.
  static Access tenant_or_anyone(Role minimum) { return {false, Workspace::tenant, minimum, true}; }
};

using RouteHandler = std::function<void(RequestContext&)>;

// One route answered in the suite's shape or, for a workspace in classic mode, the older screens' shape.
RouteHandler by_shape(RouteHandler suite, RouteHandler classic);
// A route only the older screens have: 404 in the suite's shape.
RouteHandler classic_only(RouteHandler classic);

class ApiRouter {
 public:
  // public_url starts the addresses the service hands out; it and caps outlive the server.
  ApiRouter(httplib::Server& server, ServiceState& service, const std::string& public_url, BodyCaps& caps)
      : server_(server), service_(service), public_url_(public_url), caps_(caps) {}

  // body_cap: the most body bytes the route takes; larger bodies are refused with 413 unread.
  void get(const std::string& pattern, Access access, RouteHandler handler,
           std::size_t body_cap = kStandardBodyBytes);
  void post(const std::string& pattern, Access access, RouteHandler handler,
            std::size_t body_cap = kStandardBodyBytes);
  void put(const std::string& pattern, Access access, RouteHandler handler,
           std::size_t body_cap = kStandardBodyBytes);
  void patch(const std::string& pattern, Access access, RouteHandler handler,
             std::size_t body_cap = kStandardBodyBytes);
  void del(const std::string& pattern, Access access, RouteHandler handler,
           std::size_t body_cap = kStandardBodyBytes);

 private:
  httplib::Server::Handler wrap(Access access, RouteHandler handler) const;

  httplib::Server& server_;
  ServiceState& service_;
  const std::string& public_url_;
  BodyCaps& caps_;
};

// Writes an error answer; shared with the server's own fallbacks.
void send_api_error(httplib::Response& response, const ApiError& error);

}  // namespace qmh::service
