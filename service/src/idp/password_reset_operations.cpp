// ForgotPassword and ConfirmForgotPassword.
#include "db/sql.h"
#include "idp/code_check_error.h"
#include "idp/idp_request.h"
#include "idp/password_policy.h"
#include "idp/user_pool.h"
#include "idp/verification_codes.h"

namespace qmh::service {

// Sends a reset code to the address on record, whichever login name was typed. The user's status
// is read in the same transaction that stores the code, and a refusal leaves before commit().
IdpResult UserPool::forgot_password(const nlohmann::json& request) {
  if (auto wrong = check_client(request, pool_)) return idp_fail(*wrong);
  auto username = required_text(request, "Username");
  if (!username) return idp_fail(username.error());
  auto db = db_.lease();
  std::int64_t now = clock_.now_seconds();
  WriteTransaction transaction(*db);
  auto user = find_user_by_login(*db, *username);
  if (!user) return idp_fail("UserNotFoundException", idp_text::kUnknownLogin);
  if (user->status == user_status::kUnconfirmed)
    return idp_fail("InvalidParameterException",
                    "Cannot reset password for the user as there is no registered/verified email or phone_number");
  if (user->status == user_status::kForceChangePassword)
    return idp_fail("NotAuthorizedException", "User password cannot be reset in the current state.");
  // The purpose ties the code to confirm_forgot_password, which checks under the same one; sign-up
  // codes are kept under another.
  if (!send_code(*db, user->id, user->email, CodePurpose::forgot_password, now))
    return idp_fail(attempt_limit_error());
  transaction.commit();
  return nlohmann::json{{"CodeDeliveryDetails", code_delivery_details(user->email)}};
}

// Works in two database steps with the slow verifier computation between them, so that neither a
// connection nor the write transaction is held while it runs.
IdpResult UserPool::confirm_forgot_password(const nlohmann::json& request) {
  if (auto wrong = check_client(request, pool_)) return idp_fail(*wrong);
  auto username = required_text(request, "Username");
  if (!username) return idp_fail(username.error());
  auto code = required_text(request, "ConfirmationCode");
  if (!code) return idp_fail(code.error());
  auto password = required_text(request, "Password");
  if (!password) return idp_fail(password.error());
  // The policy first, so a weak password does not use up the code.
  if (auto problem = password_policy_violation(*password))
    return idp_fail("InvalidPasswordException", *problem);

  // Declared outside the block because the record is needed after the first lease has been given
  // back.
  std::optional<UserRecord> user;
  {
    auto db = db_.lease();
    user = find_user_by_login(*db, *username);
  }
  if (!user) return idp_fail("UserNotFoundException", idp_text::kUnknownLogin);
  // The verifier is bound to the stored user name, not to the typed login, which may be the e-mail
  // address.
  auto verifier = srp::make_verifier(pool_.pool_name(), user->username, *password);

  auto db = db_.lease();
  std::int64_t now = clock_.now_seconds();
  WriteTransaction transaction(*db);
  // Checking the code and storing the new verifier share one transaction, so they are saved
  // together.
  CodeCheck check = check_code(*db, user->id, CodePurpose::forgot_password, *code, now);
  if (check == CodeCheck::ok) set_password(*db, user->id, verifier, user_status::kConfirmed, now);
  // A wrong try is kept even though the call fails: it counts against the limit.
  transaction.commit();
  if (check != CodeCheck::ok) return idp_fail(code_check_error(check));
  return nlohmann::json::object();
}

}  // namespace qmh::service
