#include "rest/authentication.h"

#include <SQLiteCpp/Statement.h>

#include <cctype>
#include <vector>

#include "idp/user_store.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxIdLength = 128;

std::string bearer_token(const httplib::Request& request) {
  std::string header = request.get_header_value("Authorization");
  constexpr std::string_view scheme = "bearer ";
  if (header.size() <= scheme.size()) return {};
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(header[i])) != scheme[i]) return {};
  return header.substr(scheme.size());
}

WorkspaceAccess access_of(SQLite::Statement& row) {
  auto role = role_from_text(row.getColumn(1).getString());
  return {row.getColumn(0).getString(), role.value_or(Role::read_only)};
}

}  // namespace

AuthenticatedUser authenticate(const httplib::Request& request, const TokenService& tokens,
                               SQLite::Database& db, std::int64_t now) {
  std::string token = bearer_token(request);
  if (token.empty()) throw ApiError::unauthorized("Authentication required.");
  auto claims = tokens.verify_id_token(token, now);
  if (!claims) throw ApiError::unauthorized(claims.error());
  auto user = find_user_by_id(db, (*claims)["sub"].get<std::string>());
  if (!user || user->status != user_status::kConfirmed)
    throw ApiError::unauthorized("The token's user cannot sign in.");
  return {user->id, user->preferred_username.value_or(user->username), user->email};
}

WorkspaceAccess member_workspace(SQLite::Database& db, const AuthenticatedUser& user,
                                 std::string_view workspace_id) {
  if (workspace_id.empty() || workspace_id.size() > kMaxIdLength)
    throw ApiError::forbidden("You are not a member of this workspace.");
  SQLite::Statement row(db,
                        "SELECT workspace_id, role FROM workspace_members "
                        "WHERE workspace_id = ? AND user_id = ?");
  row.bind(1, std::string(workspace_id));
  row.bind(2, user.id);
  if (!row.executeStep()) throw ApiError::forbidden("You are not a member of this workspace.");
  return access_of(row);
}

WorkspaceAccess tenant_workspace(const httplib::Request& request, SQLite::Database& db,
                                 const AuthenticatedUser& user) {
  // An empty header names nothing, as when it is absent.
  if (std::string tenant = request.get_header_value("X-Tenant-ID"); !tenant.empty())
    return member_workspace(db, user, tenant);
  SQLite::Statement rows(db, "SELECT workspace_id, role FROM workspace_members WHERE user_id = ? LIMIT 2");
  rows.bind(1, user.id);
  std::vector<WorkspaceAccess> found;
  while (rows.executeStep()) found.push_back(access_of(rows));
  if (found.empty())
    throw ApiError(403, "no_workspace", "You do not belong to a workspace yet.");
  if (found.size() > 1)
    throw ApiError::bad_request("tenant_required",
                                "You belong to several workspaces: name one in X-Tenant-ID.");
  return found.front();
}

}  // namespace qmh::service
