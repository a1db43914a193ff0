#pragma once
// The identity provider's answers to a code that did not work or was asked for too often.
#include "idp/idp_error.h"
#include "idp/verification_codes.h"

namespace qmh::service {

inline IdpError attempt_limit_error() { return {"LimitExceededException", idp_text::kAttemptLimit}; }

// For any outcome but CodeCheck::ok.
inline IdpError code_check_error(CodeCheck check) {
  switch (check) {
    case CodeCheck::mismatch:
      return {"CodeMismatchException", idp_text::kCodeMismatch};
    case CodeCheck::expired:
      return {"ExpiredCodeException", idp_text::kCodeExpired};
    case CodeCheck::attempts_exhausted:
      return attempt_limit_error();
    case CodeCheck::ok:
      break;
  }
  return {"InternalErrorException", "Unexpected code state."};
}

}  // namespace qmh::service
