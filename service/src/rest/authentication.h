#pragma once
// Who is asking and in which workspace: the bearer ID token is checked on
// every request, and membership and role come from the database, never from
// the client. A verified token's user and roles are kept with the token
// (signed_in_users.h).
#include <SQLiteCpp/Database.h>
#include <httplib.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "idp/token_service.h"
#include "rest/signed_in_users.h"

namespace qmh::service {

SignedInUser authenticate(const httplib::Request& request, const TokenService& tokens, SignedInUsers& known,
                          SQLite::Database& db, std::int64_t now);

// The workspace named by the header, else the user's only workspace.
WorkspaceAccess workspace_named_by(const httplib::Request& request, const char* header, const SignedInUser& user);

// The workspace named by X-Tenant-ID, else the user's only workspace.
WorkspaceAccess tenant_workspace(const httplib::Request& request, const SignedInUser& user);

// The workspace a request acts in, as its route reads it (X-Workspace-Id or X-Tenant-ID, else the user's
// only one); empty when it has none it may use.
std::string acting_workspace(const httplib::Request& request, const TokenService& tokens, SignedInUsers& known,
                             SQLite::Database& db, std::int64_t now);

// The user's role in the given workspace; 403 when not a member.
WorkspaceAccess member_workspace(const SignedInUser& user, std::string_view workspace_id);

}  // namespace qmh::service
