/*
 * Turns a request's bearer token into a signed-in user with workspace roles, then picks the
 * workspace the request acts in. A token already in the shared SignedInUsers is answered from
 * there; otherwise it is verified, its user and memberships are read from the database, and the
 * result is remembered. The workspace functions work on that user alone and refuse by throwing
 * ApiError, except acting_workspace, which turns failure into an empty id.
 */
#include "rest/authentication.h"

#include <cctype>
#include <vector>

#include "db/prepared_statement.h"
#include "idp/user_store.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

// The scheme is matched in any letter case, its space included, and what follows is returned
// untouched: "Bearer abc" gives "abc". A missing header, another scheme or nothing after the space
// gives an empty text, which authenticate refuses.
std::string bearer_token(const httplib::Request& request) {
  std::string header = request.get_header_value("Authorization");
  constexpr std::string_view scheme = "bearer ";
  if (header.size() <= scheme.size()) return {};
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(header[i])) != scheme[i]) return {};
  return header.substr(scheme.size());
}

std::vector<WorkspaceAccess> memberships_of(SQLite::Database& db, const std::string& user_id) {
  PreparedStatement rows(db, "SELECT workspace_id, role FROM workspace_members WHERE user_id = ?");
  rows.bind(1, user_id);
  std::vector<WorkspaceAccess> found;
  // A role text that role_from_text does not know counts as read-only, so the membership stays but
  // with that role.
  while (rows.executeStep())
    found.push_back({rows.getColumn(0).getString(),
                     role_from_text(rows.getColumn(1).getString()).value_or(Role::read_only)});
  return found;
}

}  // namespace

SignedInUser authenticate(const httplib::Request& request, const TokenService& tokens, SignedInUsers& known,
                          SQLite::Database& db, std::int64_t now) {
  std::string token = bearer_token(request);
  if (token.empty()) throw ApiError::unauthorized("Authentication required.");
  if (auto user = known.find(token, now)) return *user;
  // Read before the user and roles are, and handed to remember with them. Taken later, it could
  // already include a change that the roles read here do not show.
  std::uint64_t generation = known.generation();
  auto claims = tokens.verify_id_token(token, now);
  if (!claims) throw ApiError::unauthorized(claims.error());
  auto user = find_user_by_id(db, (*claims)["sub"].get<std::string>());
  if (!user || user->status != user_status::kConfirmed)
    throw ApiError::unauthorized("The token's user cannot sign in.");
  SignedInUser signed_in{{user->id, user->preferred_username.value_or(user->username), user->email},
                         memberships_of(db, user->id)};
  known.remember(token, signed_in, (*claims)["exp"].get<std::int64_t>(), generation);
  return signed_in;
}

WorkspaceAccess member_workspace(const SignedInUser& user, std::string_view workspace_id) {
  for (const auto& membership : user.memberships)
    if (membership.id == workspace_id) return membership;
  throw ApiError::forbidden("You are not a member of this workspace.");
}

// A named workspace must be one of the user's. With none named, no membership is a 403, exactly
// one is used, and two or more are a 400 that tells the client which header to send.
WorkspaceAccess workspace_named_by(const httplib::Request& request, const char* header, const SignedInUser& user) {
  // An empty header names nothing, as when it is absent.
  if (std::string named = request.get_header_value(header); !named.empty()) return member_workspace(user, named);
  if (user.memberships.empty()) throw ApiError(403, "no_workspace", "You do not belong to a workspace yet.");
  if (user.memberships.size() > 1)
    throw ApiError::bad_request("tenant_required", std::string("You belong to several workspaces: name one in ") + header + ".");
  return user.memberships.front();
}

std::string acting_workspace(const httplib::Request& request, const TokenService& tokens, SignedInUsers& known,
                             SQLite::Database& db, std::int64_t now) {
  try {
    auto user = authenticate(request, tokens, known, db, now);
    // Presence decides, not content: an empty X-Workspace-Id still wins over X-Tenant-ID, and then
    // counts as naming nothing.
    const char* header = request.has_header("X-Workspace-Id") ? "X-Workspace-Id" : "X-Tenant-ID";
    return workspace_named_by(request, header, user).id;
  } catch (const std::exception&) {
    // A failed sign-in and an ambiguous or foreign workspace all end here, so callers check for an
    // empty id and cannot learn the reason.
    return {};
  }
}

WorkspaceAccess tenant_workspace(const httplib::Request& request, const SignedInUser& user) {
  return workspace_named_by(request, "X-Tenant-ID", user);
}

}  // namespace qmh::service
