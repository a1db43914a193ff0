#pragma once
// The two operations behind link interception: the shell's open (with its
// built-in address check) and the opener's open URL (within its scope).
#include <string_view>

#include "bridge/host_operations.h"
#include "core/result.h"
#include "seams/opener.h"

namespace qmh::operations {

// The shell's own check, kept because the shell is registered without options.
Status check_shell_open_address(std::string_view address);
// The opener's URL scope: "mailto:*", "tel:*", "http://*", "https://*".
Status check_opener_url(std::string_view url);

void register_link_operations(bridge::HostOperationRouter& router, seams::Opener& opener);

}  // namespace qmh::operations
