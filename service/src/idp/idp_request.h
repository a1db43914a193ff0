#pragma once
// Reading the JSON requests of the identity provider.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "idp/idp_error.h"
#include "pool_settings.h"

namespace qmh::service {

// Every operation names the app client; another one does not exist here.
std::optional<IdpError> check_client(const nlohmann::json& request, const PoolSettings& pool);

// A text member, or the InvalidParameterException for a missing or non-text one.
qmh::Result<std::string, IdpError> required_text(const nlohmann::json& object, const char* key);

// A member that is an object, or an empty object when absent or of another type.
const nlohmann::json& object_member(const nlohmann::json& object, const char* key);

}  // namespace qmh::service
