/*
 * Wraps each handler in a function that leases a database connection, authenticates, picks the
 * workspace, checks the role and only then runs the handler. Whatever standard exception is thrown
 * on the way becomes a JSON error answer in that same function, so handlers report failure by
 * throwing. Registering a route also declares its body cap under the same method and pattern.
 */
#include "rest/api_router.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <iostream>

#include "rest/api_error.h"
#include "rest/authentication.h"
#include "service_state.h"

namespace qmh::service {

void send_api_error(httplib::Response& response, const ApiError& error) {
  response.status = error.status;
  response.set_content(error.body().dump(), "application/json; charset=utf-8");
  if (error.retry_after_seconds)
    response.set_header("Retry-After", std::to_string(*error.retry_after_seconds));
  // HTTP requires a 401 to carry a challenge naming the scheme to use.
  if (error.status == 401) response.set_header("WWW-Authenticate", "Bearer realm=\"qmh\"");
}

// The choice falls on each request, not at registration, since one route serves workspaces in both
// modes.
RouteHandler by_shape(RouteHandler suite, RouteHandler classic) {
  return [suite = std::move(suite), classic = std::move(classic)](RequestContext& context) {
    (context.classic() ? classic : suite)(context);
  };
}

RouteHandler classic_only(RouteHandler classic) {
  // The throw reaches the catch in wrap and leaves as an ordinary 404 body.
  return by_shape([](RequestContext&) { throw ApiError::not_found(); }, std::move(classic));
}

httplib::Server::Handler ApiRouter::wrap(Access access, RouteHandler handler) const {
  // The router may be gone by the time requests arrive: capture what lasts.
  return [&service = service_, &public_url = public_url_, access, handler = std::move(handler)](
             const httplib::Request& request, httplib::Response& response) {
    try {
      // Leased inside the try, so a failure to get a connection is answered too. It is declared
      // before the context that refers to it and so outlives it.
      auto lease = service.db.lease();
      RequestContext context(request, response, service, *lease, public_url);
      std::optional<SignedInUser> signed_in;
      // On a token-optional route, a request that does send the header is authenticated like any
      // other, and the handler then sees its user.
      if (access.authenticated || (access.token_optional && request.has_header("Authorization"))) {
        signed_in = authenticate(request, service.tokens, service.signed_in_users, *lease, context.now());
        context.user = signed_in->user;
      }
      // Without a token (a route that needs none) there is no workspace either.
      if (signed_in && access.workspace == Access::Workspace::tenant)
        context.workspace = tenant_workspace(request, *signed_in);
      else if (signed_in && access.workspace == Access::Workspace::ai)
        context.workspace = workspace_named_by(request, "X-Workspace-Id", *signed_in);
      else if (signed_in && access.workspace == Access::Workspace::path)
        context.workspace = member_workspace(*signed_in, context.path_param(1));
      // A role is checked only within a workspace, so the minimum has no effect on a route that
      // selects none.
      if (context.workspace) context.require_role(access.minimum);
      handler(context);
    } catch (const ApiError& error) {
      // ApiError and SQLite::Exception both derive from std::exception, so their handlers have to
      // come before the general one.
      send_api_error(response, error);
    } catch (const SQLite::Exception& error) {
      // Another connection's lock passes, so the client is told to retry after one second. Other
      // database errors go to the log with their text, while the client gets only a general
      // message.
      if (error.getErrorCode() == SQLITE_BUSY || error.getErrorCode() == SQLITE_LOCKED) {
        send_api_error(response, ApiError::unavailable("The database is busy. Try again.", 1));
      } else {
        std::cerr << "qmh-service: " << request.method << " " << request.path
                  << ": database error: " << error.what() << "\n";
        send_api_error(response, ApiError(500, "internal_error", "Internal server error."));
      }
    } catch (const std::exception& error) {
      std::cerr << "qmh-service: " << request.method << " " << request.path << ": " << error.what()
                << "\n";
      send_api_error(response, ApiError(500, "internal_error", "Internal server error."));
    }
  };
}

// The cap is declared before the server learns the route, so the route is not registered without
// one.
void ApiRouter::get(const std::string& pattern, Access access, RouteHandler handler, std::size_t body_cap) {
  caps_.declare("GET", pattern, body_cap);
  server_.Get(pattern, wrap(access, std::move(handler)));
}
void ApiRouter::post(const std::string& pattern, Access access, RouteHandler handler, std::size_t body_cap) {
  caps_.declare("POST", pattern, body_cap);
  server_.Post(pattern, wrap(access, std::move(handler)));
}
void ApiRouter::put(const std::string& pattern, Access access, RouteHandler handler, std::size_t body_cap) {
  caps_.declare("PUT", pattern, body_cap);
  server_.Put(pattern, wrap(access, std::move(handler)));
}
void ApiRouter::patch(const std::string& pattern, Access access, RouteHandler handler, std::size_t body_cap) {
  caps_.declare("PATCH", pattern, body_cap);
  server_.Patch(pattern, wrap(access, std::move(handler)));
}
// Named del because delete is a C++ keyword.
void ApiRouter::del(const std::string& pattern, Access access, RouteHandler handler, std::size_t body_cap) {
  caps_.declare("DELETE", pattern, body_cap);
  server_.Delete(pattern, wrap(access, std::move(handler)));
}

}  // namespace qmh::service
