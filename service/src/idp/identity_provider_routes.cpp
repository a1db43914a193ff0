/*
 * Serves the user pool's JSON protocol on one POST route. The X-Amz-Target header picks a UserPool
 * method from a fixed table, the body is parsed to a JSON object, and the method's result becomes
 * either a 200 answer or a 400 error. An unknown target is refused before the body is looked at,
 * and an exception thrown by the operation ends as a 500.
 */
#include "idp/identity_provider_routes.h"

#include <iostream>
#include <map>
#include <string>

#include "http/request_json.h"

namespace qmh::service {
namespace {

constexpr std::string_view kTargetPrefix = "AWSCognitoIdentityProviderService.";
constexpr const char* kContentType = "application/x-amz-json-1.1";

using Operation = IdpResult (UserPool::*)(const nlohmann::json&);

const std::map<std::string, Operation, std::less<>>& operations() {
  // The transparent std::less<> lets the route look up a string_view slice without building a
  // std::string.
  static const std::map<std::string, Operation, std::less<>> table = {
      {"SignUp", &UserPool::sign_up},
      {"ConfirmSignUp", &UserPool::confirm_sign_up},
      {"ResendConfirmationCode", &UserPool::resend_confirmation_code},
      {"InitiateAuth", &UserPool::initiate_auth},
      {"RespondToAuthChallenge", &UserPool::respond_to_auth_challenge},
      {"ForgotPassword", &UserPool::forgot_password},
      {"ConfirmForgotPassword", &UserPool::confirm_forgot_password},
      {"RevokeToken", &UserPool::revoke_token},
      {"GlobalSignOut", &UserPool::global_sign_out},
  };
  return table;
}

void answer(httplib::Response& response, int status, const nlohmann::json& body) {
  response.status = status;
  // Texts echoed from the request may hold bytes that are not UTF-8: replace
  // them rather than fail the whole answer.
  response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), kContentType);
}

void answer_error(httplib::Response& response, int status, const IdpError& error) {
  answer(response, status, {{"__type", error.type}, {"message", error.message}});
}

}  // namespace

// The handler keeps a reference to the pool, so the pool must outlive the server. httplib runs
// handlers on several threads, so pool operations can overlap.
void install_identity_provider(httplib::Server& server, UserPool& pool) {
  server.Post("/", [&pool](const httplib::Request& request, httplib::Response& response) {
    std::string target = request.get_header_value("X-Amz-Target");
    // rfind from position 0 is a starts-with test: "AWSCognitoIdentityProviderService.SignUp"
    // looks up "SignUp", while an absent header gives an empty target and end().
    auto operation = target.rfind(kTargetPrefix, 0) == 0
                         ? operations().find(std::string_view(target).substr(kTargetPrefix.size()))
                         : operations().end();
    if (operation == operations().end()) {
      answer_error(response, 400, {"UnknownOperationException", "Unknown operation " + target});
      return;
    }
    auto body = parse_request_json(request.body);
    if (!body || !body->is_object()) {
      answer_error(response, 400, {"SerializationException", "The request body is not a JSON object."});
      return;
    }
    try {
      IdpResult result = (pool.*(operation->second))(*body);
      if (result)
        answer(response, 200, *result);
      else
        answer_error(response, 400, result.error());
    } catch (const std::exception& error) {
      // The exception's text goes to the log only; the client gets a fixed message.
      std::cerr << "qmh-service: " << target << ": " << error.what() << "\n";
      answer_error(response, 500, {"InternalErrorException", "Internal error."});
    }
  });
}

}  // namespace qmh::service
