#pragma once
// A failed REST answer, thrown by handlers and written by the router as
// {"error": code, "message": text, "details": {...}} with its status, the
// shape the app's REST client reads (error code, message, details).
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace qmh::service {

class ApiError : public std::runtime_error {
 public:
  ApiError(int status, std::string code, std::string message,
           nlohmann::json details = nlohmann::json())
      : std::runtime_error(message), status(status), code(std::move(code)), details(std::move(details)) {}

  nlohmann::json body() const;

  int status;
  std::string code;
  nlohmann::json details;
  // Seconds for the Retry-After header of a 429 or 503.
  std::optional<int> retry_after_seconds;

  static ApiError bad_request(std::string code, std::string message);
  static ApiError unauthorized(std::string message);
  static ApiError forbidden(std::string message);
  static ApiError not_found(std::string message = "Not found.");
  static ApiError conflict(std::string code, std::string message, nlohmann::json details = {});
  // 422 for a field that breaks a rule; details name the field.
  static ApiError invalid_field(const std::string& field, const std::string& problem);
  static ApiError unavailable(std::string message, int retry_after_seconds);
};

}  // namespace qmh::service
