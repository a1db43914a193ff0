/*
 * Builds the JSON body of an error and the ready-made errors that handlers throw, each factory
 * fixing its HTTP status.
 */
#include "rest/api_error.h"

namespace qmh::service {

nlohmann::json ApiError::body() const {
  nlohmann::json out = {{"error", code}, {"message", what()}};
  // Null details are left out, so clients must not expect the key.
  if (!details.is_null()) out["details"] = details;
  return out;
}

ApiError ApiError::bad_request(std::string code, std::string message) {
  return ApiError(400, std::move(code), std::move(message));
}

ApiError ApiError::unauthorized(std::string message) {
  return ApiError(401, "unauthorized", std::move(message));
}

ApiError ApiError::forbidden(std::string message) {
  return ApiError(403, "forbidden", std::move(message));
}

ApiError ApiError::not_found(std::string message) {
  return ApiError(404, "not_found", std::move(message));
}

ApiError ApiError::conflict(std::string code, std::string message, nlohmann::json details) {
  return ApiError(409, std::move(code), std::move(message), std::move(details));
}

// The field appears twice: in the message for people, as in "assetId: must name an uploaded
// photo.", and alone in the details for programs.
ApiError ApiError::invalid_field(const std::string& field, const std::string& problem) {
  return ApiError(422, "validation_error", field + ": " + problem, {{"field", field}});
}

ApiError ApiError::unavailable(std::string message, int retry_after_seconds) {
  ApiError error(503, "unavailable", std::move(message));
  // Set after construction because the constructor does not take it; send_api_error turns it into
  // the header.
  error.retry_after_seconds = retry_after_seconds;
  return error;
}

}  // namespace qmh::service
