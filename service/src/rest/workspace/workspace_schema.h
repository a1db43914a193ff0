#pragma once
// The workspace domain's own tables. The workspaces, their members and
// stores are the core's (db/schema.cpp), as every domain scopes its rows to
// a workspace; invitations are this domain's.
#include "db/schema.h"

namespace qmh::service {

SchemaPart workspace_schema();

}  // namespace qmh::service
