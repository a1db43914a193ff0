#pragma once
// An error answer of the identity provider: HTTP 400 with {"__type", "message"},
// which the sign-in library turns into err.code and err.message.
#include <nlohmann/json.hpp>

#include <string>

#include "core/result.h"

namespace qmh::service {

struct IdpError {
  std::string type;
  std::string message;
};

using IdpResult = qmh::Result<nlohmann::json, IdpError>;

inline qmh::Failure<IdpError> idp_fail(std::string type, std::string message) {
  return {IdpError{std::move(type), std::move(message)}};
}
inline qmh::Failure<IdpError> idp_fail(IdpError error) { return {std::move(error)}; }

// The texts the app's messages are matched against.
namespace idp_text {
inline constexpr const char* kIncorrectCredentials = "Incorrect username or password.";
inline constexpr const char* kUserNotFound = "User does not exist.";
inline constexpr const char* kUnknownLogin = "Username/client id combination not found.";
inline constexpr const char* kNotConfirmed = "User is not confirmed.";
inline constexpr const char* kSessionExpired = "Invalid session for the user, session is expired.";
inline constexpr const char* kInvalidRefreshToken = "Invalid Refresh Token";
inline constexpr const char* kRefreshTokenExpired = "Refresh Token has expired";
inline constexpr const char* kCodeMismatch = "Invalid verification code provided, please try again.";
inline constexpr const char* kCodeExpired = "Invalid code provided, please request a code again.";
inline constexpr const char* kAttemptLimit = "Attempt limit exceeded, please try after some time.";
inline constexpr const char* kPasswordAttemptsExceeded = "Password attempts exceeded";
inline constexpr const char* kInvalidAccessToken = "Invalid Access Token";
}  // namespace idp_text

}  // namespace qmh::service
