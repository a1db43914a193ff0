#pragma once
// The identity provider's answer to a verification code that did not work.
#include "idp/idp_error.h"
#include "idp/verification_codes.h"

namespace qmh::service {

// For any outcome but CodeCheck::ok.
inline IdpError code_check_error(CodeCheck check) {
  switch (check) {
    case CodeCheck::mismatch:
      return {"CodeMismatchException", idp_text::kCodeMismatch};
    case CodeCheck::expired:
      return {"ExpiredCodeException", idp_text::kCodeExpired};
    case CodeCheck::attempts_exhausted:
      return {"LimitExceededException", idp_text::kAttemptLimit};
    case CodeCheck::ok:
      break;
  }
  return {"InternalErrorException", "Unexpected code state."};
}

}  // namespace qmh::service
