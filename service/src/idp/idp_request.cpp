/*
 * Small readers shared by the pool's operations, which run them before touching the database.
 * Failures come back as ready error values, so callers pass them on unchanged.
 */
#include "idp/idp_request.h"

namespace qmh::service {

std::optional<IdpError> check_client(const nlohmann::json& request, const PoolSettings& pool) {
  auto id = required_text(request, "ClientId");
  if (!id) return id.error();
  if (*id != pool.client_id)
    return IdpError{"ResourceNotFoundException", "User pool client " + *id + " does not exist."};
  return std::nullopt;
}

// An empty text counts as missing too, so on success callers hold at least one character.
qmh::Result<std::string, IdpError> required_text(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
    return idp_fail("InvalidParameterException", std::string("Missing required parameter ") + key);
  return it->get<std::string>();
}

const nlohmann::json& object_member(const nlohmann::json& object, const char* key) {
  // Static, so the returned reference stays valid after the call; a found member instead lives
  // only as long as the object passed in.
  static const nlohmann::json empty = nlohmann::json::object();
  auto it = object.find(key);
  return it != object.end() && it->is_object() ? *it : empty;
}

}  // namespace qmh::service
