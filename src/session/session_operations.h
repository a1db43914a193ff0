#pragma once
// The session group: the page's token store inside the host.
//
//   get_token     {name} -> the value, or null when none is kept
//   set_token     {name, value} -> null
//   remove_token  {name} -> null
//
// `name` is one of id_token, access_token, refresh_token and username.
#include "bridge/host_operations.h"
#include "session/token_file.h"

namespace qmh::session {

// `tokens` must outlive the router.
void register_session_operations(bridge::HostOperationRouter& router, TokenFile& tokens);

}  // namespace qmh::session
