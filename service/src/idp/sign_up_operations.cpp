// SignUp, ConfirmSignUp and ResendConfirmationCode.
#include "db/sql.h"
#include "idp/code_check_error.h"
#include "idp/idp_request.h"
#include "idp/login_names.h"
#include "idp/password_policy.h"
#include "idp/user_attributes.h"
#include "idp/user_pool.h"
#include "idp/verification_codes.h"

namespace qmh::service {
namespace {

// Both stay empty when not sent; sign_up insists on the email, while the name is optional.
struct SignUpAttributes {
  std::optional<std::string> email;
  std::optional<std::string> name;
};

// Turns the Name/Value list into the two attributes the pool knows. One bad entry or unknown name
// refuses the whole list, and a repeated name keeps its last value.
qmh::Result<SignUpAttributes, IdpError> read_attributes(const nlohmann::json& request) {
  SignUpAttributes out;
  auto list = request.find("UserAttributes");
  // An absent or null list is not an error here; sign_up then reports the missing email.
  if (list == request.end() || list->is_null()) return out;
  if (!list->is_array()) return idp_fail("InvalidParameterException", "UserAttributes must be a list.");
  for (const auto& attribute : *list) {
    if (!attribute.is_object()) return idp_fail("InvalidParameterException", "UserAttributes must be a list.");
    auto name = required_text(attribute, "Name");
    if (!name) return idp_fail(name.error());
    auto value = attribute.find("Value");
    // Unlike Name, Value is only required to be text, so an empty one gets past this test.
    if (value == attribute.end() || !value->is_string())
      return idp_fail("InvalidParameterException", "Attribute " + *name + " has no value.");
    if (auto problem = attribute_length_problem(*name, value->get_ref<const std::string&>()))
      return idp_fail(*problem);
    if (*name == "email")
      out.email = value->get<std::string>();
    else if (*name == "name")
      out.name = value->get<std::string>();
    else
      return idp_fail("InvalidParameterException", "Attributes did not conform to the schema: " +
                                                       *name + ": Attribute does not exist in the schema.");
  }
  return out;
}

}  // namespace

// Runs all checks that need no database first, then computes the verifier, and only then opens the
// transaction that tests for duplicates, inserts the user and sends the code. The new account
// stays unconfirmed until confirm_sign_up accepts that code.
IdpResult UserPool::sign_up(const nlohmann::json& request) {
  if (auto wrong = check_client(request, pool_)) return idp_fail(*wrong);
  auto username = required_text(request, "Username");
  if (!username) return idp_fail(username.error());
  auto password = required_text(request, "Password");
  if (!password) return idp_fail(password.error());
  // These checks come before the verifier so that a malformed request is refused without paying
  // for the exponentiation.
  if (auto problem = username_violation(*username)) return idp_fail("InvalidParameterException", *problem);
  if (auto problem = password_policy_violation(*password)) return idp_fail("InvalidPasswordException", *problem);
  auto attributes = read_attributes(request);
  if (!attributes) return idp_fail(attributes.error());
  if (!attributes->email)
    return idp_fail("InvalidParameterException",
                    "Attributes did not conform to the schema: email: The attribute is required");
  if (!plausible_email(*attributes->email))
    return idp_fail("InvalidParameterException", "Invalid email address format.");

  // The verifier costs a 3072-bit exponentiation: work it out before taking the write lock.
  NewUser user{random_uuid(), *username, *attributes->email, false, attributes->name, std::nullopt,
               user_status::kUnconfirmed, srp::make_verifier(pool_.pool_name(), *username, *password), {}};
  auto db = db_.lease();
  std::int64_t now = clock_.now_seconds();
  // The duplicate checks and the insert belong in one write transaction; otherwise two sign-ups
  // could both find a name free and then both insert it.
  WriteTransaction transaction(*db);
  if (login_name_taken(*db, user.username, ""))
    return idp_fail("UsernameExistsException", "User already exists");
  if (email_taken(*db, user.email))
    return idp_fail("UsernameExistsException", "An account with the given email already exists.");
  insert_user(*db, user, iso_utc(now));
  // Refusing here skips commit(), so the user inserted just above is not kept without a code to
  // confirm it.
  if (!send_code(*db, user.id, user.email, CodePurpose::sign_up, now)) return idp_fail(attempt_limit_error());
  transaction.commit();
  return nlohmann::json{{"UserConfirmed", false},
                        {"UserSub", user.id},
                        {"CodeDeliveryDetails", code_delivery_details(user.email)}};
}

// Moves a user from unconfirmed to confirmed when the sign-up code matches. Early refusals leave
// without a commit, but once the code has been checked the transaction is committed whatever the
// outcome.
IdpResult UserPool::confirm_sign_up(const nlohmann::json& request) {
  if (auto wrong = check_client(request, pool_)) return idp_fail(*wrong);
  auto username = required_text(request, "Username");
  if (!username) return idp_fail(username.error());
  auto code = required_text(request, "ConfirmationCode");
  if (!code) return idp_fail(code.error());
  auto db = db_.lease();
  std::int64_t now = clock_.now_seconds();
  WriteTransaction transaction(*db);
  auto user = find_user_by_login(*db, *username);
  if (!user) return idp_fail("UserNotFoundException", idp_text::kUnknownLogin);
  // Tested before the code, so a call for an already confirmed user never reaches check_code and
  // uses up no try.
  if (user->status != user_status::kUnconfirmed)
    return idp_fail("NotAuthorizedException",
                    "User cannot be confirmed. Current status is " + user->status);
  // The result is held until after the commit; returning the error straight away would lose the
  // record of the failed try.
  CodeCheck check = check_code(*db, user->id, CodePurpose::sign_up, *code, now);
  if (check == CodeCheck::ok) confirm_user(*db, user->id, iso_utc(now));
  // A wrong try is kept even though the call fails: it counts against the limit.
  transaction.commit();
  if (check != CodeCheck::ok) return idp_fail(code_check_error(check));
  return nlohmann::json::object();
}

// Uses the same purpose as sign_up, so confirm_sign_up accepts the code sent here. Only
// unconfirmed users get one.
IdpResult UserPool::resend_confirmation_code(const nlohmann::json& request) {
  if (auto wrong = check_client(request, pool_)) return idp_fail(*wrong);
  auto username = required_text(request, "Username");
  if (!username) return idp_fail(username.error());
  auto db = db_.lease();
  std::int64_t now = clock_.now_seconds();
  WriteTransaction transaction(*db);
  auto user = find_user_by_login(*db, *username);
  if (!user) return idp_fail("UserNotFoundException", idp_text::kUnknownLogin);
  if (user->status != user_status::kUnconfirmed)
    return idp_fail("InvalidParameterException", "User is already confirmed.");
  // The limit is reported as an error before commit(), in the same way as in sign_up.
  if (!send_code(*db, user->id, user->email, CodePurpose::sign_up, now)) return idp_fail(attempt_limit_error());
  transaction.commit();
  return nlohmann::json{{"CodeDeliveryDetails", code_delivery_details(user->email)}};
}

}  // namespace qmh::service
