#pragma once
// What a REST handler works with: the request and its answer, the leased
// database connection, and, once the router has checked them, the signed-in
// user and the workspace the request acts in with the user's role there.
#include <SQLiteCpp/Database.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "rest/roles.h"

namespace qmh::service {

struct ServiceState;

struct AuthenticatedUser {
  std::string id;
  std::string username;
  std::string email;
};

struct WorkspaceAccess {
  std::string id;
  Role role;
};

class RequestContext {
 public:
  RequestContext(const httplib::Request& request, httplib::Response& response, ServiceState& service,
                 SQLite::Database& db, const std::string& public_url)
      : request(request), response(response), service(service), db(db), public_url(public_url) {}

  const httplib::Request& request;
  httplib::Response& response;
  ServiceState& service;
  SQLite::Database& db;
  // scheme://host[:port] of this service as configured, never as a client
  // names it: the start of every address the service hands out.
  const std::string& public_url;
  std::optional<AuthenticatedUser> user;
  std::optional<WorkspaceAccess> workspace;

  const AuthenticatedUser& signed_in() const;
  const WorkspaceAccess& active_workspace() const;
  // The n-th capture of the route pattern, n from 1.
  std::string path_param(std::size_t n) const;
  // Throws 403 unless the workspace role is at least this one.
  void require_role(Role minimum) const;
  // Whether this request asked for the older screens' shape (rest/classic_mode.h);
  // the answer then varies with Accept and says so.
  bool classic() const;
  std::int64_t now() const;
  void send_json(int status, const nlohmann::json& body) const;
};

}  // namespace qmh::service
