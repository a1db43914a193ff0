#pragma once
// Opaque keyset cursors: the position of a list's last row, scoped to a
// workspace and signed with a key of the running service, so a client can
// only hand back what it was given. The text is base64url of the JSON
// position, ".", and base64url of its HMAC.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "crypto/bytes.h"

namespace qmh::service {

std::string sign_cursor(const Bytes& key, const std::string& workspace_id, const nlohmann::json& position);

// The position, or nothing when the text was not signed with this key for this workspace.
std::optional<nlohmann::json> verify_cursor(const Bytes& key, const std::string& workspace_id,
                                            const std::string& text);

}  // namespace qmh::service
